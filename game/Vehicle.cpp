/*
 * Gathers the steering behaviours once, at Start, and turns their forces into an acceleration in
 * timed steps. Behaviours added later are not picked up until Start runs again.
 */
#include "game/Vehicle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

void Vehicle::Start() {
    steeringForce = Vector3::Zero();
    sqrMaxSpeed = maxSpeed * maxSpeed;
    timer = 0.0f;
    steerings.clear();
    for (Steering* steering : GetComponents<Steering>()) steerings.emplace_back(steering);
}

float Vehicle::UsableMass() {
    if (mass > 0.0f) return mass;
    if (!m_massReported) {
        Log::Error("Vehicle on {}: mass {} is not positive; 1 is used", GetGameObject()->GetName(), mass);
        m_massReported = true;
    }
    return 1.0f;
}

void Vehicle::Update() {
    timer += Time::DeltaTime();
    steeringForce = Vector3::Zero();
    // The timer restarts from 0, dropping any overshoot: with a 0.2 s interval and 0.15 s frames
    // the sum runs every second frame, and acceleration holds in between.
    if (timer <= computeInterval) return;
    for (const Handle<Steering>& steering : steerings) {
        if (steering && steering->IsEnabled()) steeringForce += steering->Force() * steering->weight;
    }
    steeringForce = Vector3::ClampMagnitude(steeringForce, maxForce);
    acceleration = steeringForce / UsableMass();
    timer = 0.0f;
}
