// Base of the layout groups (grid, horizontal, vertical): gathers the active child
// rectangles, reports the group's sizes as a layout element and places children measured
// from the group's top-left corner inside its padding. Fields are plain data; a change to
// them, or to which children are active, is noticed by the per-frame poll.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup, public ILayoutPolled {
public:
    // Gathers the children; subclasses compute the horizontal sizes after calling this.
    void CalculateLayoutInputHorizontal() override;
    [[nodiscard]] float GetMinWidth() const override { return m_totalMin[0]; }
    [[nodiscard]] float GetPreferredWidth() const override { return m_totalPreferred[0]; }
    [[nodiscard]] float GetFlexibleWidth() const override { return m_totalFlexible[0]; }
    [[nodiscard]] float GetMinHeight() const override { return m_totalMin[1]; }
    [[nodiscard]] float GetPreferredHeight() const override { return m_totalPreferred[1]; }
    [[nodiscard]] float GetFlexibleHeight() const override { return m_totalFlexible[1]; }

    // Asks for a rebuild of the layout this group belongs to.
    void SetDirty();
    void PollLayoutChanges() override;

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

protected:
    LayoutGroup() = default;
    void OnEnable() override;
    void OnDisable() override;

    // True (and remembers the new values) when a subclass field changed since last asked.
    virtual bool FieldsChanged() = 0;

    [[nodiscard]] RectTransform& GetRectTransform() const;
    // The active child rectangles, in sibling order; current during a rebuild.
    [[nodiscard]] const std::vector<RectTransform*>& RectChildren() const { return m_rectChildren; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Positions measured from the left (axis 0) or the top (axis 1) of the group.
    void SetChildAlongAxis(RectTransform& child, int axis, float position) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float position, float size) const;
    // Where content `requiredSpaceWithoutPadding` long starts on the axis, by the alignment.
    [[nodiscard]] float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1: left to right on axis 0, top to bottom on axis 1.
    [[nodiscard]] float GetAlignmentOnAxis(int axis) const;

private:
    [[nodiscard]] uint64_t ChildSignature() const;

    std::vector<RectTransform*> m_rectChildren;
    float m_totalMin[2] = {0.0f, 0.0f};
    float m_totalPreferred[2] = {0.0f, 0.0f};
    float m_totalFlexible[2] = {0.0f, 0.0f};
    uint64_t m_childSignature = 0;
    RectOffset m_lastPadding;
    TextAnchor m_lastAlignment = TextAnchor::UpperLeft;
};

ENGINE_COMPONENT(LayoutGroup, Behaviour, padding, childAlignment);

}  // namespace engine
