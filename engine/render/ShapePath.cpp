// Shape outlines. Circles start at angle 0 and go counter-clockwise, so the same input
// always gives the same vertices (screenshots are compared pixel for pixel).
#include "engine/render/ShapePath.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

int ShapePath::CircleSegments(float radiusPixels) {
    if (!(radiusPixels > 0.0f)) return 8;
    // Chord error of a segment of angle t is r (1 - cos(t / 2)); keep it below 0.25 px.
    const float maxError = 0.25f;
    if (radiusPixels <= maxError) return 8;
    const float angle = 2.0f * std::acos(1.0f - maxError / radiusPixels);
    const int segments = static_cast<int>(std::ceil(2.0f * Mathf::PI / angle));
    return Mathf::Clamp(segments, 8, 256);
}

std::vector<Vector2> ShapePath::Rectangle(Rect rect) {
    std::vector<Vector2> points;
    Rectangle(rect, points);
    return points;
}

void ShapePath::Rectangle(Rect rect, std::vector<Vector2>& points) {
    points.assign({{rect.XMin(), rect.YMin()},
                   {rect.XMax(), rect.YMin()},
                   {rect.XMax(), rect.YMax()},
                   {rect.XMin(), rect.YMax()}});
}

std::vector<Vector2> ShapePath::RoundedRectangle(Rect rect, float radius, int cornerSegments) {
    rect = Rect::MinMaxRect(rect.XMin(), rect.YMin(), rect.XMax(), rect.YMax());
    radius = Mathf::Clamp(radius, 0.0f, Mathf::Min(rect.width, rect.height) * 0.5f);
    if (radius <= 0.0f) return Rectangle(rect);
    cornerSegments = Mathf::Max(cornerSegments, 1);
    // Corner centres counter-clockwise from bottom-right, each sweeping its quarter turn.
    const Vector2 centres[4] = {{rect.XMax() - radius, rect.YMin() + radius},
                                {rect.XMax() - radius, rect.YMax() - radius},
                                {rect.XMin() + radius, rect.YMax() - radius},
                                {rect.XMin() + radius, rect.YMin() + radius}};
    std::vector<Vector2> points;
    points.reserve(4 * static_cast<size_t>(cornerSegments + 1));
    for (int corner = 0; corner < 4; ++corner) {
        const float start = -Mathf::PI * 0.5f + Mathf::PI * 0.5f * static_cast<float>(corner);
        for (int i = 0; i <= cornerSegments; ++i) {
            const float angle =
                start + Mathf::PI * 0.5f * static_cast<float>(i) / static_cast<float>(cornerSegments);
            points.emplace_back(centres[corner].x + radius * std::cos(angle),
                                centres[corner].y + radius * std::sin(angle));
        }
    }
    return points;
}

std::vector<Vector2> ShapePath::Circle(Vector2 center, float radius, int segments) {
    return Ellipse(center, Vector2(radius, radius), segments);
}

std::vector<Vector2> ShapePath::Ellipse(Vector2 center, Vector2 radii, int segments) {
    std::vector<Vector2> points;
    Ellipse(center, radii, segments, points);
    return points;
}

namespace {

// As many corners as CircleSegments ever gives; larger circles are worked out each time.
constexpr int kCachedSegments = 256;

// cos and sin of the angles of a circle of `segments` corners, worked out once per count:
// every shape of every frame asks for the same few circles.
const std::vector<Vector2>& UnitCircle(int segments) {
    static thread_local std::vector<std::vector<Vector2>> circles;
    if (circles.size() <= static_cast<size_t>(segments)) circles.resize(static_cast<size_t>(segments) + 1);
    std::vector<Vector2>& circle = circles[static_cast<size_t>(segments)];
    if (circle.empty()) {
        circle.reserve(static_cast<size_t>(segments));
        for (int i = 0; i < segments; ++i) {
            const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
            circle.emplace_back(std::cos(angle), std::sin(angle));
        }
    }
    return circle;
}

}  // namespace

void ShapePath::Ellipse(Vector2 center, Vector2 radii, int segments, std::vector<Vector2>& points) {
    segments = Mathf::Max(segments, 3);
    points.clear();
    points.reserve(static_cast<size_t>(segments));
    if (segments > kCachedSegments) {
        for (int i = 0; i < segments; ++i) {
            const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
            points.emplace_back(center.x + radii.x * std::cos(angle), center.y + radii.y * std::sin(angle));
        }
        return;
    }
    for (const Vector2 unit : UnitCircle(segments))
        points.emplace_back(center.x + radii.x * unit.x, center.y + radii.y * unit.y);
}

std::vector<Vector2> ShapePath::Capsule(Vector2 a, Vector2 b, float radius, int segments) {
    std::vector<Vector2> points;
    Capsule(a, b, radius, segments, points);
    return points;
}

void ShapePath::Capsule(Vector2 a, Vector2 b, float radius, int segments, std::vector<Vector2>& points) {
    const Vector2 axis = b - a;
    const float length = axis.Magnitude();
    if (length <= 1e-6f) {
        Ellipse(a, Vector2(radius, radius), segments, points);
        return;
    }
    const float baseAngle = std::atan2(axis.y, axis.x);
    const int half = Mathf::Max(segments / 2, 2);
    points.clear();
    points.reserve(2 * static_cast<size_t>(half + 1));
    // Cap around b from -90 to +90 degrees of the axis, then around a from +90 to +270.
    for (int i = 0; i <= half; ++i) {
        const float angle =
            baseAngle - Mathf::PI * 0.5f + Mathf::PI * static_cast<float>(i) / static_cast<float>(half);
        points.emplace_back(b.x + radius * std::cos(angle), b.y + radius * std::sin(angle));
    }
    for (int i = 0; i <= half; ++i) {
        const float angle =
            baseAngle + Mathf::PI * 0.5f + Mathf::PI * static_cast<float>(i) / static_cast<float>(half);
        points.emplace_back(a.x + radius * std::cos(angle), a.y + radius * std::sin(angle));
    }
}

}  // namespace engine
