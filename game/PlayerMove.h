// Moves its object's character controller by an analog knob: one unit per frame at full
// deflection along (knob x, 0, knob y), not scaled by time.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/JoystickKnob.h"
#include "engine/physics/CharacterController.h"

class PlayerMove : public engine::Behaviour {
public:
    engine::Handle<engine::JoystickKnob> ak;
    engine::Handle<engine::CharacterController> cc;

protected:
    void Start() override { cc = GetComponent<engine::CharacterController>(); }
    void Update() override;
};

ENGINE_COMPONENT(PlayerMove, engine::Behaviour, ak);
