// Capsule placement from the transform: the axis follows the rotation, the radius the
// larger scale across it, the length the scale along it.
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/detail/WorldShape.h"

namespace engine {

detail::WorldShape CapsuleCollider::ComputeWorldShape() const {
    const Transform* transform = GetTransform();
    const int axis = std::clamp(direction, 0, 2);
    const Vector3 scale = transform->GetLossyScale();
    const float across = std::max(std::fabs(scale[(axis + 1) % 3]), std::fabs(scale[(axis + 2) % 3]));
    const float worldRadius = std::fabs(radius) * across;
    const float half = std::max(0.0f, std::fabs(height * scale[axis]) * 0.5f - worldRadius);
    Vector3 localAxis;
    localAxis[axis] = 1.0f;
    const Vector3 worldAxis = transform->GetRotation() * localAxis;
    const Vector3 middle = transform->GetLocalToWorldMatrix().MultiplyPoint3x4(center);
    return detail::WorldShape::Capsule(middle - worldAxis * half, middle + worldAxis * half, worldRadius);
}

}  // namespace engine
