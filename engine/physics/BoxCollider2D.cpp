// Planar box placement from the transform: the turn is that of the local x axis in the plane.
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/physics/detail/Placement.h"
#include "engine/physics/detail/WorldShape.h"

namespace engine {

detail::WorldShape BoxCollider2D::ComputeWorldShape() const {
    const detail::Placement placement = detail::Placement::Of(*GetTransform());
    const Vector3 half{std::fabs(size.x) * placement.scale.x * 0.5f,
                       std::fabs(size.y) * placement.scale.y * 0.5f, 0.0f};
    const Vector3 right = placement.axes[0];
    const float angle = std::atan2(right.y, right.x) * Mathf::Rad2Deg;
    return detail::WorldShape::PlanarBox(placement.Point(Vector3(offset)), angle, half);
}

}  // namespace engine
