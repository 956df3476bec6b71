/*
 * Maps a widget to the pixel a finger should hit and tells whether it would respond. The centre is
 * worked out in world space from the rect's corners, then goes through the same canvas conversion
 * that callers can use for other points.
 */
#include "tools/autopilot/WidgetPoint.h"

#include <array>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"

using namespace engine;

namespace autopilot {

namespace {

// Null when the object's transform is not a RectTransform, so callers must test the result.
const RectTransform* RectOf(const GameObject& widget) {
    return dynamic_cast<const RectTransform*>(widget.GetTransform());
}

}  // namespace

Vector2 CanvasPointOnScreen(const GameObject& widget, Vector3 world) {
    const RectTransform* rect = RectOf(widget);
    const Canvas* canvas = rect != nullptr ? RectTransformUtility::FindCanvas(*rect) : nullptr;
    // The camera stays null without a rect or canvas, in another render mode or with worldCamera
    // unset; the world x and y are then taken as pixels already.
    const Camera* camera = canvas != nullptr && canvas->renderMode == Canvas::RenderMode::ScreenSpaceCamera
                               ? canvas->worldCamera.Get()
                               : nullptr;
    return camera != nullptr ? RectTransformUtility::WorldToScreenPoint(*camera, world)
                             : Vector2(world.x, world.y);
}

std::optional<Vector2> WidgetScreenCentre(const GameObject& widget) {
    const RectTransform* rect = RectOf(widget);
    if (rect == nullptr) return std::nullopt;
    const std::array<Vector3, 4> corners = rect->GetWorldCorners();
    return CanvasPointOnScreen(widget, (corners[0] + corners[2]) * 0.5f);
}

bool IsUsable(const GameObject& widget) {
    if (!widget.IsActiveInHierarchy()) return false;
    const Selectable* selectable = widget.GetComponent<Selectable>();
    // Without a Selectable, being active is enough.
    return selectable == nullptr || selectable->IsInteractableNow();
}

}  // namespace autopilot
