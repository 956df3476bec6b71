// A collider's shape placed in the world: what the broadphase, the overlap tests and
// the casts work on. Planar shapes (circle, planar box) live in the x-y plane with z = 0.
#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/detail/Aabb.h"

namespace engine::detail {

enum class ShapeKind : std::uint8_t { Sphere, Capsule, Box, Circle, PlanarBox };

struct WorldShape {
    ShapeKind kind = ShapeKind::Sphere;
    Vector3 center;  // sphere, box, circle, planar box; capsule mid-point
    Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};  // box frame (unit)
    Vector3 halfExtents;         // box and planar box (z unused for the planar box)
    Vector3 segmentA, segmentB;  // capsule core: the centres of its two end spheres
    float radius = 0.0f;         // sphere, capsule, circle

    static WorldShape Sphere(Vector3 center, float radius);
    static WorldShape Capsule(Vector3 a, Vector3 b, float radius);
    static WorldShape Box(Vector3 center, Quaternion rotation, Vector3 halfExtents);
    static WorldShape Circle(Vector3 center, float radius);
    // The box turned like a transform rotated by angleDegrees about the z axis.
    static WorldShape PlanarBox(Vector3 center, float angleDegrees, Vector3 halfExtents);

    // Exactly the same placement, bit for bit in every value that matters for the kind.
    [[nodiscard]] bool IsSameAs(const WorldShape& other) const;
    [[nodiscard]] bool IsPlanar() const { return kind == ShapeKind::Circle || kind == ShapeKind::PlanarBox; }
    [[nodiscard]] Aabb ComputeAabb() const;
    // Box space (axes as x, y, z, origin at the centre) from world space and back.
    [[nodiscard]] Vector3 ToLocal(Vector3 world) const;
    [[nodiscard]] Vector3 ToWorld(Vector3 local) const;

private:
    [[nodiscard]] Aabb ComputeBoxAabb() const;
};

// The part of a shape that the casts can move: a point or a segment, thickened by a radius.
// Spheres have a == b; capsules their core segment; rays a radius of zero.
struct RoundedCore {
    Vector3 a;
    Vector3 b;
    float radius = 0.0f;

    [[nodiscard]] RoundedCore Moved(Vector3 offset) const { return {a + offset, b + offset, radius}; }
    [[nodiscard]] Aabb ComputeAabb() const {
        return Aabb{Vector3::Min(a, b), Vector3::Max(a, b)}.Expanded(radius);
    }
};

// The shapes that move every step (bullets, controllers) are built, compared and boxed
// here, inline: out of line, the calls cost as much as the work.

inline WorldShape WorldShape::Sphere(Vector3 center, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Sphere;
    s.center = center;
    s.segmentA = s.segmentB = center;
    s.radius = radius;
    return s;
}

inline WorldShape WorldShape::Capsule(Vector3 a, Vector3 b, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Capsule;
    s.center = (a + b) * 0.5f;
    s.segmentA = a;
    s.segmentB = b;
    s.radius = radius;
    return s;
}

namespace shape_detail {
inline bool Same(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
}  // namespace shape_detail

inline bool WorldShape::IsSameAs(const WorldShape& other) const {
    using shape_detail::Same;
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

inline Aabb WorldShape::ComputeAabb() const {
    switch (kind) {
        case ShapeKind::Sphere:
        case ShapeKind::Circle:
            return Aabb::FromCenter(center, {radius, radius, radius});
        case ShapeKind::Capsule:
            return Aabb{Vector3::Min(segmentA, segmentB), Vector3::Max(segmentA, segmentB)}.Expanded(radius);
        case ShapeKind::Box:
        case ShapeKind::PlanarBox:
            return ComputeBoxAabb();
    }
    return Aabb::FromCenter(center, {});
}

}  // namespace engine::detail
