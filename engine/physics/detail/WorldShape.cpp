// World shapes: construction from placement and their bounding boxes.
#include "engine/physics/detail/WorldShape.h"

#include <cmath>

namespace engine::detail {

WorldShape WorldShape::Sphere(Vector3 center, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Sphere;
    s.center = center;
    s.segmentA = s.segmentB = center;
    s.radius = radius;
    return s;
}

WorldShape WorldShape::Capsule(Vector3 a, Vector3 b, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Capsule;
    s.center = (a + b) * 0.5f;
    s.segmentA = a;
    s.segmentB = b;
    s.radius = radius;
    return s;
}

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

namespace {

bool Same(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

}  // namespace

bool WorldShape::IsSameAs(const WorldShape& other) const {
    if (kind != other.kind || !Same(center, other.center)) return false;
    switch (kind) {
        case ShapeKind::Sphere:
        case ShapeKind::Circle:
            return radius == other.radius;
        case ShapeKind::Capsule:
            return radius == other.radius && Same(segmentA, other.segmentA) && Same(segmentB, other.segmentB);
        case ShapeKind::Box:
        case ShapeKind::PlanarBox:
            return Same(halfExtents, other.halfExtents) && Same(axes[0], other.axes[0]) &&
                   Same(axes[1], other.axes[1]) && Same(axes[2], other.axes[2]);
    }
    return false;
}

Aabb WorldShape::ComputeAabb() const {
    switch (kind) {
        case ShapeKind::Sphere:
        case ShapeKind::Circle:
            return Aabb::FromCenter(center, {radius, radius, radius});
        case ShapeKind::Capsule:
            return Aabb{Vector3::Min(segmentA, segmentB), Vector3::Max(segmentA, segmentB)}.Expanded(radius);
        case ShapeKind::Box:
        case ShapeKind::PlanarBox: {
            Vector3 half;
            for (int i = 0; i < 3; ++i) {
                half[i] = std::fabs(axes[0][i]) * halfExtents.x + std::fabs(axes[1][i]) * halfExtents.y +
                          std::fabs(axes[2][i]) * halfExtents.z;
            }
            return Aabb::FromCenter(center, half);
        }
    }
    return Aabb::FromCenter(center, {});
}

Vector3 WorldShape::ToLocal(Vector3 world) const {
    const Vector3 d = world - center;
    return {Vector3::Dot(d, axes[0]), Vector3::Dot(d, axes[1]), Vector3::Dot(d, axes[2])};
}

Vector3 WorldShape::ToWorld(Vector3 local) const {
    return center + axes[0] * local.x + axes[1] * local.y + axes[2] * local.z;
}

Aabb RoundedCore::ComputeAabb() const {
    return Aabb{Vector3::Min(a, b), Vector3::Max(a, b)}.Expanded(radius);
}

}  // namespace engine::detail
