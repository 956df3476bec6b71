// A development aid for animator controllers: holds its object's "attack" parameter at 0
// every frame, so the other states can be watched without the attack taking over.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

class TestApplyMotion : public engine::Behaviour {
protected:
    void Awake() override;
    void Update() override;

private:
    engine::Handle<engine::Animator> m_animator;
};

ENGINE_COMPONENT(TestApplyMotion, ::engine::Behaviour);
