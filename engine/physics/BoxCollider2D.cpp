// Planar box placement from the transform.
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/detail/WorldShape.h"

namespace engine {

detail::WorldShape BoxCollider2D::ComputeWorldShape() const {
    const Transform* transform = GetTransform();
    const Vector3 scale = transform->GetLossyScale();
    const Vector3 half{std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f, 0.0f};
    return detail::WorldShape::PlanarBox(transform->GetLocalToWorldMatrix().MultiplyPoint3x4(Vector3(offset)),
                                         transform->GetEulerAngles().z, half);
}

}  // namespace engine
