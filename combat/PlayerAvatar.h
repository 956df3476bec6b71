// The animation front of the hero's model: the facing sector, the firing and death clips.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

class PlayerAvatar : public engine::Behaviour {
public:
    static constexpr std::string_view STR_ANGLE0 = "angle 0";
    static constexpr std::string_view kDeathClip = "shuangqiang_death";
    static constexpr float kAttackFade = 0.2f;

    // The clip a firing direction code plays (the second gun's for 1 and 3 with mDouble);
    // empty for any other code.
    [[nodiscard]] static std::string_view AttackClip(int32_t mDirection, bool mDouble);

    // Sets the animator integer "angle 0" when it differs.
    void SetAngle(int32_t mAngle);
    // Cross-fades to the firing clip of the direction code; nothing for another code.
    void AttackDirection(int32_t mDirection, bool mDouble);
    void SetDeath();
    void Idle();
    void SetState(int32_t state);
    void PlayAnimatorByTarget() {}
    void SetWeapon() {}
    void Death() {}

    engine::Handle<engine::Animator> animator;

protected:
    void Awake() override;
};

ENGINE_COMPONENT(PlayerAvatar, engine::Behaviour);
