// Sphere placement from the transform.
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/Placement.h"
#include "engine/physics/detail/WorldShape.h"

namespace engine {

detail::WorldShape SphereCollider::ComputeWorldShape() const {
    const Matrix4x4& matrix = GetTransform()->GetLocalToWorldMatrix();
    return detail::WorldShape::Sphere(detail::Placement::PointOf(matrix, center),
                                      std::fabs(radius) * detail::Placement::LargestScaleOf(matrix));
}

void SphereCollider::PlaceIn(detail::PhysicsWorld& world, int proxy) const {
    const Matrix4x4& matrix = GetTransform()->GetLocalToWorldMatrix();
    world.PlaceSphere(proxy, detail::Placement::PointOf(matrix, center),
                      std::fabs(radius) * detail::Placement::LargestScaleOf(matrix));
}

}  // namespace engine
