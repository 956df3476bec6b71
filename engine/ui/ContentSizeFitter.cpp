// Fitting runs as part of the layout rebuild, before the groups on the same object.
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

// Drives one rectangle's size from its layout sizes, one axis at a time. The layout rebuild calls
// the two SetLayout methods, which meet in Fit; enabling, or a change of fit mode found by
// polling, marks the rectangle for a rebuild instead of resizing it. The polling registration
// lasts from enable to disable.
void ContentSizeFitter::OnEnable() {
    UISystem::NotifyHierarchyChanged();  // before marking: the cached layout parts must see it
    LayoutRebuilder::AddPolled(*this);
    m_lastFits[0] = horizontalFit;
    m_lastFits[1] = verticalFit;
    SetDirty();
}

void ContentSizeFitter::OnDisable() {
    UISystem::NotifyHierarchyChanged();
    LayoutRebuilder::RemovePolled(*this);
}

void ContentSizeFitter::SetDirty() {
    if (auto* rect = RectTransform::Cast(GetTransform()); rect != nullptr && IsActiveAndEnabled()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

// The fit modes are public fields without setters, so a write shows up only by comparing them with
// the copies from the last look.
void ContentSizeFitter::PollLayoutChanges() {
    if (horizontalFit == m_lastFits[0] && verticalFit == m_lastFits[1]) return;
    m_lastFits[0] = horizontalFit;
    m_lastFits[1] = verticalFit;
    SetDirty();
}

void ContentSizeFitter::SetLayoutHorizontal() {
    Fit(0);
}

void ContentSizeFitter::SetLayoutVertical() {
    Fit(1);
}

void ContentSizeFitter::Fit(int axis) {
    auto* rect = RectTransform::Cast(GetTransform());
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    // An unconstrained axis keeps the size it already has.
    if (rect == nullptr || mode == FitMode::Unconstrained) return;
    const RectAxis rectAxis = static_cast<RectAxis>(axis);
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, rectAxis)
                                                : LayoutUtility::GetPreferredSize(*rect, rectAxis);
    rect->SetSizeWithCurrentAnchors(rectAxis, size);
}

}  // namespace engine
