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
};

// The part of a shape that the casts can move: a point or a segment, thickened by a radius.
// Spheres have a == b; capsules their core segment; rays a radius of zero.
struct RoundedCore {
    Vector3 a;
    Vector3 b;
    float radius = 0.0f;

    [[nodiscard]] RoundedCore Moved(Vector3 offset) const { return {a + offset, b + offset, radius}; }
    [[nodiscard]] Aabb ComputeAabb() const;
};

}  // namespace engine::detail
