// Box placement from the transform.
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/physics/detail/Placement.h"
#include "engine/physics/detail/WorldShape.h"

namespace engine {

detail::WorldShape BoxCollider::ComputeWorldShape() const {
    const detail::Placement placement = detail::Placement::Of(*GetTransform());
    detail::WorldShape shape;
    shape.kind = detail::ShapeKind::Box;
    shape.center = placement.Point(center);
    for (int axis = 0; axis < 3; ++axis) {
        shape.axes[axis] = placement.axes[axis];
        // fabs makes a negative size give the same box as a positive one. The half extent is
        // measured from the centre: size 2 at scale 3 gives 2 * 3 * 0.5 = 3.
        shape.halfExtents[axis] = std::fabs(size[axis]) * placement.scale[axis] * 0.5f;
    }
    return shape;
}

}  // namespace engine
