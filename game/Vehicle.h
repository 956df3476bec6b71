// A steered body: every computeInterval seconds it sums the weighted forces of the
// enabled steering behaviours on its object, clamps the sum to maxForce and keeps
// force / mass as its acceleration until the next sum. Moving by that acceleration is
// the locomotion's job (AILocomotion).
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "game/Steering.h"

class Vehicle : public engine::Behaviour {
public:
    std::vector<engine::Handle<Steering>> steerings;
    float maxSpeed = 10.0f;
    float maxForce = 100.0f;
    float sqrMaxSpeed = 0.0f;
    float mass = 1.0f;  // 0 or less is refused with a log line and counts as 1
    engine::Vector3 velocity;
    float damping = 0.9f;  // turning rate
    float computeInterval = 0.2f;
    bool isPlanar = true;
    engine::Vector3 steeringForce;
    engine::Vector3 acceleration;
    float timer = 0.0f;

protected:
    void Start() override;
    void Update() override;

private:
    [[nodiscard]] float UsableMass();
    bool m_massReported = false;
};

ENGINE_COMPONENT(Vehicle, engine::Behaviour, maxSpeed, maxForce, mass, velocity, damping, computeInterval,
                 isPlanar);
