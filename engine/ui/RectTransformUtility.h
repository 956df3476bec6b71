// Conversions between screen pixels and UI rectangles, through the canvas a rectangle
// draws on (straight for a screen-space canvas, through the UI camera for a camera
// canvas), and the world-to-screen step that puts a health bar over an actor.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

class RectTransformUtility {
public:
    // The point of the rectangle's local space under a screen point; false when the
    // rectangle is on no canvas or its plane is seen edge-on.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   Vector2& localPoint);
    // The world point on the rectangle's canvas plane under a screen point.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   Vector3& worldPoint);
    // True when the screen point lies over the rectangle (edges included).
    [[nodiscard]] static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
    // Where a world point shows on screen through a camera (pixels, for the screen's size).
    [[nodiscard]] static Vector2 WorldToScreenPoint(const Camera& camera, Vector3 worldPoint);
    // The root canvas a rectangle draws on, or null.
    [[nodiscard]] static Canvas* FindCanvas(const RectTransform& rect);
};

}  // namespace engine
