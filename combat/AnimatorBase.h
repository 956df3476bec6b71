// An entity's animation controller: it switches the model's clip player on and takes
// the entity's animation events, which this layer does not act on yet.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

class EntityBase;

class AnimatorBase : public engine::Behaviour {
public:
    int32_t AttackPrev = 0;
    int32_t AttackNext = 0;
    int32_t Dead = 0;
    int32_t Hitted = 0;
    engine::Handle<EntityBase> m_Entity;
    engine::Handle<engine::Animation> m_AnimationBase;

    virtual void Init(EntityBase* entity);
    [[nodiscard]] static float GetAnimationTime() { return 0.0f; }
    [[nodiscard]] static std::string GetAnimationValue() { return {}; }
    [[nodiscard]] static std::string GetString() { return {}; }
    virtual void SendEvent(std::string_view eventName, bool force = false) {
        (void)eventName;
        (void)force;
    }
    void DeInit() {}
    void Reborn() {}
    void DeadDown() {}
    void ClearString() {}
    void SetString() {}
    void SetBool() {}
    void SetTouchMoveJoy() {}
};

ENGINE_COMPONENT(AnimatorBase, engine::Behaviour, m_AnimationBase);
