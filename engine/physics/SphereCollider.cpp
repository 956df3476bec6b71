// Sphere placement from the transform.
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/SameBits.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/Placement.h"
#include "engine/physics/detail/WorldShape.h"

namespace engine {

// Turns the local centre and radius into a world sphere by two routes: ComputeWorldShape works it
// all out afresh, while PlaceIn keeps the turned centre and world radius in m_frame and adds the
// current translation on each call. Both drop the radius's sign.
detail::WorldShape SphereCollider::ComputeWorldShape() const {
    const Matrix4x4& matrix = GetTransform()->GetLocalToWorldMatrix();
    return detail::WorldShape::Sphere(detail::Placement::PointOf(matrix, center),
                                      std::fabs(radius) * detail::Placement::LargestScaleOf(matrix));
}

void SphereCollider::PlaceIn(detail::PhysicsWorld& world, int proxy) const {
    const Transform& transform = *GetTransform();
    const Matrix4x4& matrix = transform.GetLocalToWorldMatrix();
    // Whatever the cached values depend on must be in this test, or a stale sphere is placed.
    if (&transform != m_frame.transform || transform.GetFrameStamp() != m_frame.stamp ||
        !SameBits(center, m_frame.center) || !SameBits(radius, m_frame.radius)) {
        m_frame.transform = &transform;
        m_frame.stamp = transform.GetFrameStamp();
        m_frame.center = center;
        m_frame.radius = radius;
        m_frame.turnedCenter = detail::Placement::TurnedOf(matrix, center);
        // A radius of -0.5 with a largest scale of 3 gives 1.5.
        m_frame.worldRadius = std::fabs(radius) * detail::Placement::LargestScaleOf(matrix);
    }
    world.PlaceSphere(proxy, detail::Placement::Translated(matrix, m_frame.turnedCenter),
                      m_frame.worldRadius);
}

}  // namespace engine
