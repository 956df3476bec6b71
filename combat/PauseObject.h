// A component whose per-frame step stops while the game's time scale is 0.
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

class PauseObject : public engine::Behaviour {
public:
    bool useLateUpdate = false;
    int32_t DeltaTime = 0;  // read by nothing

    virtual void UpdateProcess() {}

protected:
    void Update() override {
        if (engine::Time::TimeScale() > 0.0f) UpdateProcess();
    }
};

ENGINE_COMPONENT(PauseObject, engine::Behaviour, useLateUpdate);
