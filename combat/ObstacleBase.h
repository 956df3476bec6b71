// A breakable obstacle on the floor (a barrel, a crate): every bullet hit wears it down by
// one point whatever the bullet's harm, and at 0 it breaks with its effect and sound.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

class ObstacleBase : public engine::Behaviour {
public:
    static constexpr float kEffectLife = 1.0f;

    int32_t maxHP = 0;
    int32_t HP = 0;  // starts as the template sets it; nothing in the game calls DoReset
    std::string effectName = "suitong";
    std::string effectNightName = "suitong_yewan";

    // One hit; `mDamage` does not matter.
    virtual void ApplyDamage(int32_t mDamage);
    void DoReset() { HP = maxHP; }
};

// The barrel of the floor chunks; it breaks like any obstacle.
class ObstacleBarrel : public ObstacleBase {};

ENGINE_COMPONENT(ObstacleBase, engine::Behaviour, maxHP, HP, effectName, effectNightName);
ENGINE_COMPONENT(ObstacleBarrel, ObstacleBase);
