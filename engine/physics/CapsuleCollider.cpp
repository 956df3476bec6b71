// Capsule placement from the transform: the axis follows the rotation, the radius the
// larger scale across it, the length the scale along it.
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/Placement.h"
#include "engine/physics/detail/WorldShape.h"

namespace engine {

detail::WorldShape CapsuleCollider::ComputeWorldShape() const {
    const detail::Placement placement = detail::Placement::Of(*GetTransform());
    const int axis = std::clamp(direction, 0, 2);
    const float across = std::max(placement.scale[(axis + 1) % 3], placement.scale[(axis + 2) % 3]);
    const float worldRadius = std::fabs(radius) * across;
    const float half = std::max(0.0f, std::fabs(height) * placement.scale[axis] * 0.5f - worldRadius);
    const Vector3 middle = placement.Point(center);
    const Vector3 along = placement.axes[axis] * half;
    return detail::WorldShape::Capsule(middle - along, middle + along, worldRadius);
}

}  // namespace engine
