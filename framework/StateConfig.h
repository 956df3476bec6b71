// Actor states shared by the hero and the monsters, and the callback type that hears
// a state change (bound to a target and method, so the same one is found again for removal).
#pragma once

#include <cstdint>
#include "framework/BoundCallback.h"

struct StateConfig {
    static constexpr int32_t STATE_IDLE = 0;
    static constexpr int32_t STATE_WALK = 1;
    static constexpr int32_t STATE_FIGHT = 2;
    static constexpr int32_t STATE_DEATH = 3;

    using StateChanged = BoundCallback<int32_t>;
};
