// Axis-aligned box used by the broadphase and the queries. Kept apart from the math
// package's Bounds because the grid works on min/max corners, not centre and extents.
#pragma once

#include "engine/math/Vector3.h"

namespace engine::detail {

struct Aabb {
    Vector3 min;
    Vector3 max;

    [[nodiscard]] constexpr Vector3 Center() const { return (min + max) * 0.5f; }
    [[nodiscard]] constexpr Vector3 HalfSize() const { return (max - min) * 0.5f; }
    [[nodiscard]] constexpr bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
    [[nodiscard]] constexpr Aabb Expanded(Vector3 amount) const { return {min - amount, max + amount}; }
    [[nodiscard]] constexpr Aabb Expanded(float amount) const {
        return Expanded(Vector3{amount, amount, amount});
    }

    static constexpr Aabb Union(const Aabb& a, const Aabb& b) {
        return {Vector3::Min(a.min, b.min), Vector3::Max(a.max, b.max)};
    }
    static constexpr Aabb FromCenter(Vector3 center, Vector3 halfSize) {
        return {center - halfSize, center + halfSize};
    }
};

// Entry and exit of the ray origin + t * direction through box, t within [0, maxT].
// Handles zero direction components.
bool RayAabb(Vector3 origin, Vector3 direction, float maxT, const Aabb& box, float& tEnter, float& tExit);

}  // namespace engine::detail
