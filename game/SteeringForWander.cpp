/*
 * Steers by a point that wanders on a sphere around the vehicle, or nearly a circle when planar,
 * pushed ahead along its velocity. Start copies the vehicle's limits once, so later changes to
 * them are not seen here.
 */
#include "game/SteeringForWander.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

using namespace engine;

void SteeringForWander::Start() {
    m_vehicle = GetComponent<Vehicle>();
    if (m_vehicle) {
        maxSpeed = m_vehicle->maxSpeed;
        isPlanar = m_vehicle->isPlanar;
    }
    // A starting point on the ground circle: 0.707 on both axes gives a length of about one
    // wanderRadius.
    circleTarget = Vector3(wanderRadius * 0.707f, 0.0f, wanderRadius * 0.707f);
}

Vector3 SteeringForWander::Force() {
    Vector3 jitter(Random::Range(-wanderJitter, wanderJitter), Random::Range(-wanderJitter, wanderJitter),
                   Random::Range(-wanderJitter, wanderJitter));
    if (isPlanar) jitter.y = 0.0f;
    // Rescaling after the jitter keeps the target at wanderRadius, however many jitters add up.
    circleTarget = (circleTarget + jitter).Normalized() * wanderRadius;
    const Vector3 velocity = m_vehicle ? m_vehicle->velocity : Vector3::Zero();
    const Vector3 position = GetTransform()->GetPosition();
    wanderTarget = velocity.Normalized() * wanderDistance + circleTarget + position;
    desiredVelocity = (wanderTarget - position).Normalized() * maxSpeed;
    return desiredVelocity - velocity;
}
