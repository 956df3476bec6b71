// Axis-aligned 3D box held as centre and half size (extents), for culling, trigger
// volumes and play-area limits.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size on each axis

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    [[nodiscard]] constexpr Vector3 Size() const { return extents * 2.0f; }
    [[nodiscard]] constexpr Vector3 Min() const { return center - extents; }
    [[nodiscard]] constexpr Vector3 Max() const { return center + extents; }
    constexpr void SetMinMax(Vector3 min, Vector3 max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    // Faces count as inside.
    [[nodiscard]] bool Contains(Vector3 point) const;
    // Boxes that only touch intersect.
    [[nodiscard]] bool Intersects(const Bounds& other) const;
    // Grows to take in the point or box.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // Grows the size by amount on every axis (half of it on each side).
    void Expand(float amount);
    void Expand(Vector3 amount);
    // The point of the box nearest to point; point itself when inside.
    [[nodiscard]] Vector3 ClosestPoint(Vector3 point) const;
    // Squared distance from point to the box; 0 inside.
    [[nodiscard]] float SqrDistance(Vector3 point) const;
};

}  // namespace engine
