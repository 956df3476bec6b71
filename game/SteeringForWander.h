// The wander force: a target on a circle ahead of the vehicle, jittered each time the
// force is asked for, steered towards at full speed. Draws through engine::Random, so a
// seeded source gives the same path every run.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "game/Steering.h"
#include "game/Vehicle.h"

class SteeringForWander : public Steering {
public:
    float wanderRadius = 0.0f;
    float wanderDistance = 0.0f;
    float wanderJitter = 0.0f;
    bool isPlanar = false;
    engine::Vector3 desiredVelocity;
    engine::Handle<Vehicle> m_vehicle;
    float maxSpeed = 0.0f;
    engine::Vector3 circleTarget;
    engine::Vector3 wanderTarget;

    [[nodiscard]] engine::Vector3 Force() override;

protected:
    void Start() override;
};

ENGINE_COMPONENT(SteeringForWander, Steering, wanderRadius, wanderDistance, wanderJitter);
