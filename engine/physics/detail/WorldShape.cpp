// World shapes: construction from placement and their bounding boxes.
#include "engine/physics/detail/WorldShape.h"

#include <cmath>

namespace engine::detail {

// Builds box and planar shapes, bounds the box kinds and converts points between world and box
// space. The planar builders go through the 3D ones, flatten z to 0 and then overwrite the kind.
// The bounds and both conversions rely on the three axes being perpendicular unit vectors.
WorldShape WorldShape::Box(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
    WorldShape s;
    s.kind = ShapeKind::Box;
    s.center = center;
    s.axes[0] = rotation * Vector3::Right();
    s.axes[1] = rotation * Vector3::Up();
    s.axes[2] = rotation * Vector3::Forward();
    s.halfExtents = halfExtents;
    return s;
}

WorldShape WorldShape::Circle(Vector3 center, float radius) {
    WorldShape s = Sphere({center.x, center.y, 0.0f}, radius);
    s.kind = ShapeKind::Circle;
    return s;
}

WorldShape WorldShape::PlanarBox(Vector3 center, float angleDegrees, Vector3 halfExtents) {
    WorldShape s = Box({center.x, center.y, 0.0f}, Quaternion::AngleAxis(angleDegrees, Vector3::Forward()),
                       {halfExtents.x, halfExtents.y, 0.0f});
    s.kind = ShapeKind::PlanarBox;
    return s;
}

Aabb WorldShape::ComputeBoxAabb() const {
    Vector3 half;
    for (int i = 0; i < 3; ++i) {
        // Each world extent sums the half extents, weighted by how far their axes lean along it.
        // Half extents (2, 1, 0) turned 90 degrees about z give (1, 2, 0).
        half[i] = std::fabs(axes[0][i]) * halfExtents.x + std::fabs(axes[1][i]) * halfExtents.y +
                  std::fabs(axes[2][i]) * halfExtents.z;
    }
    return Aabb::FromCenter(center, half);
}

Vector3 WorldShape::ToLocal(Vector3 world) const {
    const Vector3 d = world - center;
    return {Vector3::Dot(d, axes[0]), Vector3::Dot(d, axes[1]), Vector3::Dot(d, axes[2])};
}

Vector3 WorldShape::ToWorld(Vector3 local) const {
    return center + axes[0] * local.x + axes[1] * local.y + axes[2] * local.z;
}

}  // namespace engine::detail
