// A collider's placement read straight from its transform's world matrix: the scale
// along each local axis and the unit axes themselves come from the matrix columns, which
// spares the quaternion work of asking the transform for rotation and lossy scale.
#pragma once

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
    [[nodiscard]] Vector3 Point(Vector3 local) const { return matrix->MultiplyPoint3x4(local); }
    [[nodiscard]] float LargestScale() const;
    // LargestScale of the transform's placement with one square root instead of three (the
    // root of the largest square is the largest root, bit for bit): spheres and bullets
    // need no more.
    [[nodiscard]] static float LargestScaleOf(const Matrix4x4& matrix);
};

}  // namespace engine::detail
