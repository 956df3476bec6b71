// Turns its object about its own x axis, 15 degrees per second of scaled time (a wind
// wheel on the floor's decoration).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

class EoleTurn : public engine::Behaviour {
public:
    static constexpr float kDegreesPerSecond = 15.0f;

protected:
    void Update() override;
};

ENGINE_COMPONENT(EoleTurn, engine::Behaviour);
