// Box placement from the transform.
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/detail/WorldShape.h"

namespace engine {

detail::WorldShape BoxCollider::ComputeWorldShape() const {
    const Transform* transform = GetTransform();
    const Vector3 scaled = Vector3::Scale(size, transform->GetLossyScale()) * 0.5f;
    return detail::WorldShape::Box(transform->GetLocalToWorldMatrix().MultiplyPoint3x4(center),
                                   transform->GetRotation(),
                                   {std::fabs(scaled.x), std::fabs(scaled.y), std::fabs(scaled.z)});
}

}  // namespace engine
