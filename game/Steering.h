// One steering behaviour of a vehicle: a force, weighted when the vehicle sums them.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

class Steering : public engine::Behaviour {
public:
    float weight = 1.0f;

    [[nodiscard]] virtual engine::Vector3 Force() { return engine::Vector3::Zero(); }
};

ENGINE_COMPONENT(Steering, engine::Behaviour, weight);
