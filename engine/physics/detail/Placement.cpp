// Matrix columns to scale and axes. A degenerate (zero-scale) axis keeps its default
// direction so that shapes stay well formed.
#include "engine/physics/detail/Placement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine::detail {

Placement Placement::Of(const Transform& transform) {
    Placement placement = ScaleOf(transform);
    const float* m = placement.matrix->m;
    for (std::size_t column = 0; column < 3; ++column) {
        const float length = placement.scale[column];
        if (length > 0.0f)
            placement.axes[column] = Vector3{m[column * 4], m[column * 4 + 1], m[column * 4 + 2]} / length;
    }
    return placement;
}

Placement Placement::ScaleOf(const Transform& transform) {
    Placement placement;
    placement.matrix = &transform.GetLocalToWorldMatrix();
    const float* m = placement.matrix->m;
    for (std::size_t column = 0; column < 3; ++column)
        placement.scale[column] = Vector3{m[column * 4], m[column * 4 + 1], m[column * 4 + 2]}.Magnitude();
    return placement;
}

float Placement::LargestScale() const {
    return std::max({scale.x, scale.y, scale.z});
}

}  // namespace engine::detail
