// A collider's placement read straight from its transform's world matrix: the scale
// along each local axis and the unit axes themselves come from the matrix columns, which
// spares the quaternion work of asking the transform for rotation and lossy scale.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace engine::detail {

struct Placement {
    const Matrix4x4* matrix = nullptr;
    Vector3 scale;  // length of each local axis in the world (never negative)
    Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};  // unit local axes in the world

    static Placement Of(const Transform& transform);
    // Matrix and scale only, the axes left at their defaults: for shapes that do not turn.
    static Placement ScaleOf(const Transform& transform);
    [[nodiscard]] Vector3 Point(Vector3 local) const { return PointOf(*matrix, local); }
    // What Matrix4x4::MultiplyPoint3x4 gives, to the bit, without the call: every bullet
    // and controller is placed through it each step.
    [[nodiscard]] static Vector3 PointOf(const Matrix4x4& matrix, Vector3 p) {
        return Translated(matrix, TurnedOf(matrix, p));
    }
    // The two halves of PointOf, summed in its order: what the rotation and scale columns
    // make of p, which stays while only the translation changes (a moving root), and then
    // the translation added.
    [[nodiscard]] static Vector3 TurnedOf(const Matrix4x4& matrix, Vector3 p) {
        return {matrix.Get(0, 0) * p.x + matrix.Get(0, 1) * p.y + matrix.Get(0, 2) * p.z,
                matrix.Get(1, 0) * p.x + matrix.Get(1, 1) * p.y + matrix.Get(1, 2) * p.z,
                matrix.Get(2, 0) * p.x + matrix.Get(2, 1) * p.y + matrix.Get(2, 2) * p.z};
    }
    [[nodiscard]] static Vector3 Translated(const Matrix4x4& matrix, Vector3 turned) {
        return {turned.x + matrix.Get(0, 3), turned.y + matrix.Get(1, 3), turned.z + matrix.Get(2, 3)};
    }
    [[nodiscard]] float LargestScale() const;
    // LargestScale of the transform's placement with one square root instead of three (the
    // root of the largest square is the largest root, bit for bit): spheres and bullets
    // need no more.
    [[nodiscard]] static float LargestScaleOf(const Matrix4x4& matrix) {
        const float* m = matrix.m;
        float largest = 0.0f;
        for (std::size_t column = 0; column < 3; ++column)
            largest = std::max(largest,
                               Vector3{m[column * 4], m[column * 4 + 1], m[column * 4 + 2]}.SqrMagnitude());
        return std::sqrt(largest);
    }
};

}  // namespace engine::detail
