/*
 * Registers the 3D colliders, the character controller, the planar colliders and the rigid body
 * with the type registry in a single call, with Collider and Collider2D each listed ahead of their
 * shapes.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsTypes() {
    RegisterTypes<Collider, BoxCollider, SphereCollider, CapsuleCollider, CharacterController, Collider2D,
                  BoxCollider2D, CircleCollider2D, Rigidbody>();
}

}  // namespace engine
