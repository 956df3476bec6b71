// The hero's battle ability: fires the normal attack and plays the shot sound.
#pragma once

#include "combat/AbillityBattlle.h"

class AbillityPlayerBattle : public AbillityBattlle {
public:
    static constexpr const char* kShootSound = "effect_shoot";

    void Init() override;
    void Action() override;
};
