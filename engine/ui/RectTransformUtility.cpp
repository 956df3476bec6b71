// Screen and rectangle conversions.
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Converts screen points for a rectangle by finding its outermost canvas, letting that canvas turn
// the pixel into a world point, and having the rectangle project the point onto its own plane.
// Without a canvas these conversions fail or report no hit. The world-to-screen step stands apart
// and needs only a camera.
Canvas* RectTransformUtility::FindCanvas(const RectTransform& rect) {
    Canvas* found = nullptr;
    for (const Transform* at = &rect; at != nullptr; at = at->GetParent()) {
        // The walk doesn't stop at the first canvas: a later find replaces a nested one, so the
        // root wins. It starts at the rectangle's own object, so a canvas there counts too.
        if (auto* canvas = at->GetGameObject()->GetComponent<Canvas>()) found = canvas;
    }
    return found;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector3& worldPoint) {
    const Canvas* canvas = FindCanvas(rect);
    if (canvas == nullptr) return false;
    // The output is written before the plane test, so after a failure on an edge-on rectangle it
    // holds the canvas point.
    worldPoint = canvas->ScreenToWorldPoint(screenPoint);
    Vector2 local;
    if (!rect.WorldToLocalOnPlane(worldPoint, local)) return false;
    // Back onto the rectangle's own plane, which may stand apart from the canvas's.
    worldPoint = rect.TransformPoint(Vector3(local.x, local.y, 0.0f));
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector2& localPoint) {
    const Canvas* canvas = FindCanvas(rect);
    if (canvas == nullptr) return false;
    return rect.WorldToLocalOnPlane(canvas->ScreenToWorldPoint(screenPoint), localPoint);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    const Canvas* canvas = FindCanvas(rect);
    return canvas != nullptr && rect.ContainsWorldPoint(canvas->ScreenToWorldPoint(screenPoint));
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera& camera, Vector3 worldPoint) {
    // The projection is made for the current screen size, so the pixels hold only until that size
    // changes.
    const Vector3 screen =
        camera.GetProjectionFor(Screen::Width(), Screen::Height()).WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

}  // namespace engine
