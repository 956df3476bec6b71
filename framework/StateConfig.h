// Actor states shared by the hero and the monsters, and the callback type that hears
// a state change.
#pragma once

#include <cstdint>
#include <functional>

struct StateConfig {
    static constexpr int32_t STATE_IDLE = 0;
    static constexpr int32_t STATE_WALK = 1;
    static constexpr int32_t STATE_FIGHT = 2;
    static constexpr int32_t STATE_DEATH = 3;

    using StateChanged = std::function<void(int32_t newState)>;
};
