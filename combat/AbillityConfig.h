// Ability kinds and the hook type that actors run each frame, fixed step or debug draw.
#pragma once

#include <cstdint>

#include "framework/BoundCallback.h"

struct AbillityConfig {
    static constexpr int32_t ABILLITY_ENEMY_MOVE = 1;
    static constexpr int32_t ABILLITY_ENEMY_BATTLE = 2;
    static constexpr int32_t ABILLITY_PLAYER_BATTLE = 3;

    // Bound to a target and method, so adding the same hook twice is found out.
    using AbillityUpdate = BoundCallback<>;
};
