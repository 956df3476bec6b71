// Planar circle placement from the transform.
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/detail/WorldShape.h"

namespace engine {

detail::WorldShape CircleCollider2D::ComputeWorldShape() const {
    const Transform* transform = GetTransform();
    const Vector3 scale = transform->GetLossyScale();
    return detail::WorldShape::Circle(transform->GetLocalToWorldMatrix().MultiplyPoint3x4(Vector3(offset)),
                                      std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.y)));
}

}  // namespace engine
