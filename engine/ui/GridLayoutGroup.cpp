// Cell counts come from the constraint, or from how many cells fit the group's width
// (height for column-first filling); the block of cells actually used is aligned as a whole.
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {

// Works out how many columns and rows a group of equal cells needs, reports the matching size, and
// then sizes and places the children. With the flexible constraint the wanted height depends on
// the width the group really has, so the width must be set before the vertical input is
// calculated. Both set passes share SetCellsAlongAxis, where axis 0 is x and axis 1 is y. CeilDiv
// and CellsThatFit supply the counts to the measuring and the placing side alike.
int CeilDiv(int count, int per) {
    return per <= 0 ? count : (count + per - 1) / per;
}

// How many cells of `cell` with `gap` between them fit into `room`.
int CellsThatFit(float room, float cell, float gap) {
    if (cell + gap <= 0.0f) return INT_MAX;
    // The last cell needs no gap after it, so one gap is added to the room: 320 with cells of 100
    // and gaps of 10 gives floor(330.001 / 110) = 3. The 0.001 keeps a rounding error from losing
    // a cell that fits exactly, and one cell is reported even when none fits.
    return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / (cell + gap))));
}

}  // namespace

// Compares this class's fields with the copies kept by the previous call, then refreshes the
// copies, so one change is reported once. A new field that affects the layout has to be added to
// both the comparison and the copies.
bool GridLayoutGroup::FieldsChanged() {
    const int enums[4] = {static_cast<int>(startCorner), static_cast<int>(startAxis),
                          static_cast<int>(constraint), constraintCount};
    bool changed = cellSize.x != m_lastCellSize.x || cellSize.y != m_lastCellSize.y ||
                   spacing.x != m_lastSpacing.x || spacing.y != m_lastSpacing.y;
    for (int i = 0; i < 4; ++i) changed = changed || enums[i] != m_lastEnums[i];
    m_lastCellSize = cellSize;
    m_lastSpacing = spacing;
    std::copy(std::begin(enums), std::end(enums), std::begin(m_lastEnums));
    return changed;
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = ConstraintCount();
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, ConstraintCount());
    } else {
        // Flexible prefers a roughly square block: 10 children give ceil(3.16) = 4 columns, while
        // the minimum stays at 1.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float pad = static_cast<float>(padding.Horizontal());
    const auto width = [&](int columns) {
        // The trailing gap is taken off again: 3 columns of 100 with spacing 10 and padding 20
        // give 20 + 330 - 10 = 340.
        return pad + (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
    };
    // Without children the square root yields 0 columns, and the max lifts that back to 1.
    SetLayoutInputForAxis(width(minColumns), width(std::max(minColumns, preferredColumns)), -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    int minRows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, ConstraintCount());
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = ConstraintCount();
    } else {
        const float room = GetRectTransform().GetSize().x - static_cast<float>(padding.Horizontal());
        // If 3 cells fit the current width, 7 children need (7 + 2) / 3 = 3 rows.
        minRows = CeilDiv(count, CellsThatFit(room, cellSize.x, spacing.x));
    }
    const float height = static_cast<float>(padding.Vertical()) +
                         (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}

void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = RectChildren();
    const int count = static_cast<int>(children.size());
    // Both coordinates are known only once the height is set, so the width pass just sizes
    // the cells and the height pass places them.
    if (axis == 0) {
        for (RectTransform* child : children) {
            child->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    const Vector2 size = GetRectTransform().GetSize();
    int columns = 1;
    int rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = ConstraintCount();
        if (count > columns) rows = CeilDiv(count, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = ConstraintCount();
        if (count > rows) columns = CeilDiv(count, rows);
    } else {
        columns = CellsThatFit(size.x - static_cast<float>(padding.Horizontal()), cellSize.x, spacing.x);
        rows = CellsThatFit(size.y - static_cast<float>(padding.Vertical()), cellSize.y, spacing.y);
    }
    const bool rowFirst = startAxis == Axis::Horizontal;
    const int perMainAxis = rowFirst ? columns : rows;
    int usedColumns = 1;
    int usedRows = 1;
    if (rowFirst) {
        // Shrinks the block to the cells the children occupy, so alignment ignores empty ones: 2
        // children where 4 columns fit use 2 columns and 1 row. The inner max keeps the upper
        // bound at 1 for an empty group, as std::clamp needs bounds in order.
        usedColumns = std::clamp(columns, 1, std::max(count, 1));
        usedRows = std::clamp(rows, 1, std::max(CeilDiv(count, perMainAxis), 1));
    } else {
        usedRows = std::clamp(rows, 1, std::max(count, 1));
        usedColumns = std::clamp(columns, 1, std::max(CeilDiv(count, perMainAxis), 1));
    }
    const float requiredX =
        static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x;
    const float requiredY =
        static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y;
    const float startX = GetStartOffset(0, requiredX);
    const float startY = GetStartOffset(1, requiredY);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        // With 3 per line, child 5 goes to column 2, row 1 when filling by rows, and to column 1,
        // row 2 when filling by columns.
        int column = rowFirst ? i % perMainAxis : i / perMainAxis;
        int row = rowFirst ? i / perMainAxis : i % perMainAxis;
        // Mirrors inside the used block, not the full count that fits, so the alignment still
        // holds: of 3 used columns, 0 becomes 2.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 0,
                          startX + (cellSize.x + spacing.x) * static_cast<float>(column), cellSize.x);
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 1,
                          startY + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y);
    }
}

}  // namespace engine
