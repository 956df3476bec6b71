// Mask rectangles for the renderer and the raycaster.
#include "engine/ui/RectMask.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

// Locates a mask in two ways: as the screen-aligned box around its four projected corners, and as
// an exact test of a world point against the rectangle, so the two differ for a rotated mask.
// Switching a mask on or off is reported to the UI system as a hierarchy change.
Rect RectMask::GetScreenRect(const Canvas& canvas) const {
    const auto* rect = RectTransform::Cast(GetTransform());
    if (rect == nullptr) return {};
    const auto corners = rect->GetWorldCorners();
    Vector2 min = canvas.WorldToScreenPoint(corners[0]);
    // Both bounds start from a real corner; starting from zero would stretch the box to the
    // screen's origin.
    Vector2 max = min;
    for (const Vector3& corner : corners) {
        const Vector2 screen = canvas.WorldToScreenPoint(corner);
        min = Vector2::Min(min, screen);
        max = Vector2::Max(max, screen);
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

bool RectMask::Contains(Vector3 worldPoint) const {
    const auto* rect = RectTransform::Cast(GetTransform());
    // A mask on a plain Transform has no rectangle and contains no point.
    return rect != nullptr && rect->ContainsWorldPoint(worldPoint);
}

void RectMask::OnEnable() {
    UISystem::NotifyHierarchyChanged();
}

void RectMask::OnDisable() {
    UISystem::NotifyHierarchyChanged();
}

}  // namespace engine
