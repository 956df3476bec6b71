// Children in equal cells: filled row by row (or column by column) from a start corner,
// as many per row as fit the width, or a fixed number of columns or rows. The block of
// cells is placed in the group by the child alignment.
#pragma once

#include <string_view>
#include <utility>

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };  // the direction cells fill first
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    Vector2 cellSize{100.0f, 100.0f};  // UI units
    Vector2 spacing;                   // UI units between cells
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;  // columns or rows for the fixed constraints; at least 1

protected:
    bool FieldsChanged() override;

private:
    void SetCellsAlongAxis(int axis);
    [[nodiscard]] int ConstraintCount() const { return constraintCount < 1 ? 1 : constraintCount; }

    Vector2 m_lastCellSize{100.0f, 100.0f};
    Vector2 m_lastSpacing;
    int m_lastEnums[4] = {0, 0, 0, 2};
};

template <>
struct EnumNames<GridLayoutGroup::Corner> {
    static constexpr std::pair<std::string_view, GridLayoutGroup::Corner> values[] = {
        {"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
        {"UpperRight", GridLayoutGroup::Corner::UpperRight},
        {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
        {"LowerRight", GridLayoutGroup::Corner::LowerRight}};
};
template <>
struct EnumNames<GridLayoutGroup::Axis> {
    static constexpr std::pair<std::string_view, GridLayoutGroup::Axis> values[] = {
        {"Horizontal", GridLayoutGroup::Axis::Horizontal}, {"Vertical", GridLayoutGroup::Axis::Vertical}};
};
template <>
struct EnumNames<GridLayoutGroup::Constraint> {
    static constexpr std::pair<std::string_view, GridLayoutGroup::Constraint> values[] = {
        {"Flexible", GridLayoutGroup::Constraint::Flexible},
        {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
        {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}};
};

ENGINE_COMPONENT(GridLayoutGroup, LayoutGroup, cellSize, spacing, startCorner, startAxis, constraint,
                 constraintCount);

}  // namespace engine
