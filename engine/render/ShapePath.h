// Outlines of the shapes the renderers fill and stroke, as point lists
// (counter-clockwise, y up). Shared by the 2D draw calls and the world shape renderer,
// which maps the same outline through a camera before drawing it.
#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class ShapePath {
public:
    // Segments used for a full circle of the given radius in pixels: enough that the
    // chord error stays under a quarter pixel, between 8 and 256.
    [[nodiscard]] static int CircleSegments(float radiusPixels);

    [[nodiscard]] static std::vector<Vector2> Rectangle(Rect rect);
    // The same outlines written into points (its old contents replaced), so that a caller
    // drawing every frame can keep one buffer.
    static void Rectangle(Rect rect, std::vector<Vector2>& points);
    static void Ellipse(Vector2 center, Vector2 radii, int segments, std::vector<Vector2>& points);
    static void Capsule(Vector2 a, Vector2 b, float radius, int segments, std::vector<Vector2>& points);
    // Corners rounded with `radius` (clamped to half the shorter side), `cornerSegments` each.
    [[nodiscard]] static std::vector<Vector2> RoundedRectangle(Rect rect, float radius, int cornerSegments);
    [[nodiscard]] static std::vector<Vector2> Circle(Vector2 center, float radius, int segments);
    [[nodiscard]] static std::vector<Vector2> Ellipse(Vector2 center, Vector2 radii, int segments);
    // A stadium: the segment a-b grown by radius; a == b gives a circle.
    [[nodiscard]] static std::vector<Vector2> Capsule(Vector2 a, Vector2 b, float radius, int segments);
};

}  // namespace engine
