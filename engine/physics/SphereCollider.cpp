// Sphere placement from the transform.
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/detail/WorldShape.h"

namespace engine {

detail::WorldShape SphereCollider::ComputeWorldShape() const {
    const Transform* transform = GetTransform();
    const Vector3 scale = transform->GetLossyScale();
    const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return detail::WorldShape::Sphere(transform->GetLocalToWorldMatrix().MultiplyPoint3x4(center),
                                      std::fabs(radius) * largest);
}

}  // namespace engine
