// Enabling puts the collider into the physics system's 3D world, disabling takes it out.
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {

Collider::~Collider() {
    // Find may return null, so a collider that outlives the physics system skips the removal.
    if (PhysicsSystem* system = PhysicsSystem::Find()) system->Remove(*this);
}

void Collider::OnEnable() {
    PhysicsSystem::Get().Add(*this);
}

void Collider::OnDisable() {
    if (PhysicsSystem* system = PhysicsSystem::Find()) system->Remove(*this);
}

Bounds Collider::GetBounds() const {
    const PhysicsSystem* system = PhysicsSystem::Find();
    // A proxy number has meaning only in the system that issued it; the serial check keeps a
    // number from an earlier system from reading another collider's box.
    if (m_proxy == -1 || system == nullptr || system->m_serial != m_systemSerial) return {};
    const detail::Aabb& box = system->GetSpace().GetAabb(m_proxy);
    return Bounds(box.Center(), box.max - box.min);
}

void Collider::PlaceIn(detail::PhysicsWorld& world, int proxy) const {
    const detail::WorldShape shape = ComputeWorldShape();
    // An unchanged shape is not written again, so SetShape runs only for a real change.
    if (!shape.IsSameAs(world.GetShape(proxy))) world.SetShape(proxy, shape);
}

}  // namespace engine
