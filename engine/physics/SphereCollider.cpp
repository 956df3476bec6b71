// Sphere placement from the transform.
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/physics/detail/Placement.h"
#include "engine/physics/detail/WorldShape.h"

namespace engine {

detail::WorldShape SphereCollider::ComputeWorldShape() const {
    const detail::Placement placement = detail::Placement::ScaleOf(*GetTransform());
    return detail::WorldShape::Sphere(placement.Point(center), std::fabs(radius) * placement.LargestScale());
}

}  // namespace engine
