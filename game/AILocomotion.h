// Moves a vehicle by its acceleration each fixed step: through a character controller
// when the object has one, else by moving the transform (no rigid body, or a kinematic
// one), else by moving the rigid body; then turns the object towards its motion.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "game/Vehicle.h"

class AILocomotion : public Vehicle {
public:
    engine::Handle<engine::CharacterController> controller;
    engine::Handle<engine::Rigidbody> theRigidbody;
    engine::Vector3 moveDistance;  // this step's displacement

protected:
    void Start() override;
    void FixedUpdate() override;
};

ENGINE_COMPONENT(AILocomotion, Vehicle);
