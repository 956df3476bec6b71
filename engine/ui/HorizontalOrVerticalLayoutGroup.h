// A row or a column of children: along the main axis each child gets its minimum to
// preferred size (as far as the room allows) plus a share of any surplus by its
// flexibility; across it each child fills the room or keeps its preferred size, placed by
// the child alignment. Without size control a child keeps its own size and is only placed.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;               // UI units between neighbours
    bool childForceExpandWidth = true;  // every child counts as flexible along x
    bool childForceExpandHeight = true;
    bool childControlWidth = true;  // the group sets the children's widths
    bool childControlHeight = true;

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    bool FieldsChanged() override;
    void CalculateAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void ChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                    float& preferred, float& flexible) const;

    float m_lastSpacing = 0.0f;
    bool m_lastFlags[4] = {true, true, true, true};
};

ENGINE_COMPONENT(HorizontalOrVerticalLayoutGroup, LayoutGroup, spacing, childForceExpandWidth,
                 childForceExpandHeight, childControlWidth, childControlHeight);

}  // namespace engine
