/*
 * Each fixed step turns acceleration into velocity, velocity into a displacement, and that into
 * one of three kinds of move. The facing is turned last, from the same velocity.
 */
#include "game/AILocomotion.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

void AILocomotion::Start() {
    controller = GetComponent<CharacterController>();
    theRigidbody = GetComponent<Rigidbody>();
    moveDistance = Vector3::Zero();
    Vehicle::Start();
}

void AILocomotion::FixedUpdate() {
    const float step = Time::FixedDeltaTime();
    velocity += acceleration * step;
    // Comparing squares spares a root on each step; a velocity that is too fast keeps its
    // direction and gets the length maxSpeed.
    if (velocity.SqrMagnitude() > sqrMaxSpeed) velocity = velocity.Normalized() * maxSpeed;
    moveDistance = velocity * step;
    // Flattened after the limit: with maxSpeed 5, a velocity of (3, 4, 0) passes it and then moves
    // at 3.
    if (isPlanar) {
        velocity.y = 0.0f;
        moveDistance.y = 0.0f;
    }
    Transform* transform = GetTransform();
    if (controller) {
        // The controller is given the velocity, the other two branches this step's displacement.
        controller->SimpleMove(velocity);
    } else if (!theRigidbody || theRigidbody->isKinematic) {
        transform->SetPosition(transform->GetPosition() + moveDistance);
    } else {
        theRigidbody->MovePosition(theRigidbody->GetPosition() + moveDistance);
    }

    // Almost at rest the velocity has no useful direction, so the old facing stays.
    if (velocity.SqrMagnitude() <= 0.00001f) return;
    const Vector3 forward = transform->Forward();
    // Straight behind has no one way round; slerping there gives no usable facing.
    if (Vector3::Dot(forward.Normalized(), velocity.Normalized()) <= -0.9999f) return;
    Vector3 facing = Vector3::Slerp(forward, velocity, damping * Time::DeltaTime());
    if (isPlanar) facing.y = 0.0f;
    if (facing.SqrMagnitude() < 1e-10f) return;
    transform->SetForward(facing);
}
