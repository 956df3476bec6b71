// Matrix columns to scale and axes. A degenerate (zero-scale) axis keeps its default
// direction so that shapes stay well formed.
#include "engine/physics/detail/Placement.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine::detail {

Placement Placement::Of(const Transform& transform) {
    Placement placement;
    placement.matrix = &transform.GetLocalToWorldMatrix();
    const float* m = placement.matrix->m;
    for (int column = 0; column < 3; ++column) {
        const Vector3 axis{m[column * 4], m[column * 4 + 1], m[column * 4 + 2]};
        const float length = axis.Magnitude();
        placement.scale[column] = length;
        if (length > 0.0f) placement.axes[column] = axis / length;
    }
    return placement;
}

float Placement::LargestScale() const {
    return std::max({scale.x, scale.y, scale.z});
}

}  // namespace engine::detail
