// Shared mechanics of the layout groups. A group registers for the per-frame poll while
// enabled, so a child switched on or off, or a field written straight, re-runs its layout.
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UISystem.h"

namespace engine {

// Keeps a group's layout current and supplies the placement arithmetic its subclasses use.
// OnEnable records the children, padding, alignment and subclass fields; PollLayoutChanges
// compares against those records and calls SetDirty on a difference. During the rebuild that
// follows, CalculateLayoutInputHorizontal gathers the children, and subclasses store totals and
// position children through the helpers at the end.
RectTransform& LayoutGroup::GetRectTransform() const {
    return *static_cast<RectTransform*>(GetTransform());
}

void LayoutGroup::OnEnable() {
    // First: the layout parts cached on the rectangle must see this group from now on.
    UISystem::NotifyHierarchyChanged();
    LayoutRebuilder::AddPolled(*this);
    m_childSignature = ChildSignature();
    m_lastPadding = padding;
    m_lastAlignment = childAlignment;
    // Called only to record the subclass's current values; the result is dropped because SetDirty
    // follows anyway.
    FieldsChanged();
    SetDirty();
}

void LayoutGroup::OnDisable() {
    UISystem::NotifyHierarchyChanged();
    LayoutRebuilder::RemovePolled(*this);
    // The layout around this group no longer gets its sizes from it.
    const RectTransform* rect = RectTransform::Cast(GetTransform());
    if (RectTransform* parent = rect != nullptr ? rect->GetParentRect() : nullptr) {
        LayoutRebuilder::MarkLayoutForRebuild(*parent);
    }
}

void LayoutGroup::SetDirty() {
    if (auto* rect = RectTransform::Cast(GetTransform()); rect != nullptr && IsActiveAndEnabled()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

// Order counts as well as membership, so swapping two siblings changes the result.
uint64_t LayoutGroup::ChildSignature() const {
    // FNV-1a over the active children's ids in sibling order.
    uint64_t hash = 1469598103934665603ull;
    const Transform& self = *GetTransform();
    for (int i = 0; i < self.GetChildCount(); ++i) {
        const Transform* child = self.GetChild(i);
        // The child's own switch is tested, so hiding an ancestor does not change the signature.
        if (!child->GetGameObject()->IsActiveSelf()) continue;
        hash =
            (hash ^ static_cast<uint64_t>(static_cast<uint32_t>(child->GetInstanceId()))) * 1099511628211ull;
    }
    return hash;
}

void LayoutGroup::PollLayoutChanges() {
    const uint64_t signature = ChildSignature();
    bool changed = signature != m_childSignature;
    m_childSignature = signature;
    if (!(padding == m_lastPadding) || childAlignment != m_lastAlignment) {
        m_lastPadding = padding;
        m_lastAlignment = childAlignment;
        changed = true;
    }
    // FieldsChanged stands on the left so that `||` cannot skip it. Skipped, it would not remember
    // the new values and would report the same change again at the next poll.
    changed = FieldsChanged() || changed;
    if (changed) SetDirty();
}

// The list stays in place for the vertical pass, so the horizontal pass must come first. It holds
// raw pointers, so use it only during the rebuild that filled it.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_rectChildren.clear();
    const Transform& self = *GetTransform();
    for (int i = 0; i < self.GetChildCount(); ++i) {
        auto* child = RectTransform::Cast(self.GetChild(i));
        if (child != nullptr && child->GetGameObject()->IsActiveInHierarchy())
            m_rectChildren.push_back(child);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    m_totalMin[axis] = totalMin;
    m_totalPreferred[axis] = totalPreferred;
    m_totalFlexible[axis] = totalFlexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) const {
    SetChildAlongAxis(child, axis, position, child.GetSizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) const {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, position, size);
}

// With a size of 200, a padding sum of 30 (10 of it on the left), content of 100 and centred
// alignment, the surplus is 70 and the start is 10 + 35 = 45. Content that is too long makes the
// surplus negative: centred, it spills over both ends equally.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float paddingSum = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    const float available = GetRectTransform().GetSize()[axis];
    const float surplus = available - (requiredSpaceWithoutPadding + paddingSum);
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

// Reads the anchor as a cell of a 3x3 grid numbered row by row, so the enum's order matters. Value
// 5 is column 2, row 1, giving 1 on axis 0 and 0.5 on axis 1.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

}  // namespace engine
