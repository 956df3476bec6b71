// Planar circle placement from the transform.
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/Placement.h"
#include "engine/physics/detail/WorldShape.h"

namespace engine {

detail::WorldShape CircleCollider2D::ComputeWorldShape() const {
    const detail::Placement placement = detail::Placement::ScaleOf(*GetTransform());
    // A circle stays a circle under uneven scale by taking the larger factor: radius 0.5 with
    // scale 2 by 3 gives 1.5. A negative radius counts as positive.
    return detail::WorldShape::Circle(placement.Point(Vector3(offset)),
                                      std::fabs(radius) * std::max(placement.scale.x, placement.scale.y));
}

}  // namespace engine
