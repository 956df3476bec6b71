// The box layout shared by rows and columns.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

// Measures and places children for rows and columns with the same code, one axis at a time.
// CalculateAlongAxis combines the children's sizes into totals for the group, and
// SetChildrenAlongAxis reads the totals back to share out the size the group really got, so an
// axis must be calculated before it is set. Both take a child's figures from ChildSizes, which
// keeps measuring and placing in step. FieldsChanged compares the fields with copies from its
// previous call and refreshes them, so a change is reported once.
bool HorizontalOrVerticalLayoutGroup::FieldsChanged() {
    const bool flags[4] = {childForceExpandWidth, childForceExpandHeight, childControlWidth,
                           childControlHeight};
    bool changed = spacing != m_lastSpacing;
    for (int i = 0; i < 4; ++i) changed = changed || flags[i] != m_lastFlags[i];
    m_lastSpacing = spacing;
    std::copy(std::begin(flags), std::end(flags), std::begin(m_lastFlags));
    return changed;
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, bool controlSize,
                                                 bool forceExpand, float& min, float& preferred,
                                                 float& flexible) const {
    const RectAxis rectAxis = static_cast<RectAxis>(axis);
    if (controlSize) {
        min = LayoutUtility::GetMinSize(child, rectAxis);
        preferred = LayoutUtility::GetPreferredSize(child, rectAxis);
        flexible = LayoutUtility::GetFlexibleSize(child, rectAxis);
    } else {
        // A child that sizes itself can neither shrink nor grow, so its own size serves as both
        // minimum and preferred.
        min = child.GetSizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    }
    // Raises a flexibility below 1 to 1 and leaves larger ones alone. It also applies to children
    // that keep their own size: their slot grows, they do not.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalculateAlongAxis(int axis, bool isVertical) {
    const float paddingSum = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // True for x in a row and for y in a column.
    const bool alongMainAxis = isVertical == (axis == 1);
    float totalMin = paddingSum, totalPreferred = paddingSum, totalFlexible = 0.0f;
    const auto& children = RectChildren();
    for (RectTransform* child : children) {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        ChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        // Sizes add up along the main axis, while across it the largest child decides. Children of
        // 50 and 80 with spacing 10 and padding 20 give 160 along and 100 across.
        if (alongMainAxis) {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        } else {
            totalMin = std::max(min + paddingSum, totalMin);
            totalPreferred = std::max(preferred + paddingSum, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        }
    }
    // One spacing too many was added, except in an empty group, whose total is just the padding.
    if (alongMainAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = GetRectTransform().GetSize()[axis];
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongMainAxis = isVertical == (axis == 1);
    const float paddingSum = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    const auto& children = RectChildren();
    if (!alongMainAxis) {
        const float innerSize = size - paddingSum;
        for (RectTransform* child : children) {
            float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
            // With 100 of inner room, a child of minimum 20 and preferred 60 gets 60, or 100 if
            // flexible. With 10 of room it still gets 20 and sticks out.
            ChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // Flexible children fill the room; others take their preferred size, never
            // less than their minimum.
            const float required = Mathf::Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is shifted within its slot: slot 100, child 60,
                // alignment 0.5 gives 20.
                const float inCell = (required - child->GetSizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + inCell);
            }
        }
        return;
    }
    float position = static_cast<float>(axis == 0 ? padding.left : padding.top);
    const float totalMin = axis == 0 ? GetMinWidth() : GetMinHeight();
    const float totalPreferred = axis == 0 ? GetPreferredWidth() : GetPreferredHeight();
    const float totalFlexible = axis == 0 ? GetFlexibleWidth() : GetFlexibleHeight();
    float flexibleMultiplier = 0.0f;
    const float surplus = size - totalPreferred;
    if (surplus > 0.0f) {
        // With nothing flexible to take the surplus, the children stay at their preferred sizes
        // and are aligned together as one block.
        if (totalFlexible == 0.0f) {
            position = GetStartOffset(axis, totalPreferred - paddingSum);
        } else {
            // A surplus of 60 over a total flexibility of 3 gives 20 per unit, so a child with
            // flexibility 2 grows by 40.
            flexibleMultiplier = surplus / totalFlexible;
        }
    }
    // Between the minimum and the preferred totals every child shrinks by the same share.
    const float minToPreferred =
        totalMin != totalPreferred ? Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin)) : 0.0f;
    for (RectTransform* child : children) {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        ChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        // With totals of 100 minimum and 200 preferred, a size of 150 gives a share of 0.5, and a
        // child ranging from 20 to 60 gets 40. Below the total minimum the share stays 0, so the
        // children overflow instead of shrinking further.
        const float childSize = Mathf::Lerp(min, preferred, minToPreferred) + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            const float inCell = (childSize - child->GetSizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, position + inCell);
        }
        // Advances by the slot, not the child's own size, so a child that keeps its size does not
        // pull its neighbours along.
        position += childSize + spacing;
    }
}

}  // namespace engine
