// Enabling puts the collider into the physics system's planar world, disabling takes it out.
#include "engine/physics/Collider2D.h"

#include "engine/physics/PhysicsSystem.h"

namespace engine {

Collider2D::~Collider2D() {
    if (PhysicsSystem* system = PhysicsSystem::Find()) system->Remove(*this);
}

void Collider2D::OnEnable() {
    PhysicsSystem::Get().Add(*this);
}

void Collider2D::OnDisable() {
    if (PhysicsSystem* system = PhysicsSystem::Find()) system->Remove(*this);
}

}  // namespace engine
