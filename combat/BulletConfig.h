// Two runs of the numbers 1, 2, 3 kept from the bullets' first design, and the empty
// bullet manager of that design; nothing reads either.
#pragma once

#include <cstdint>

struct BulletConfig {
    static constexpr int32_t BULLET_TYPE_LINE = 1;
    static constexpr int32_t BULLET_TYPE_PARABOLA = 2;
    static constexpr int32_t BULLET_TYPE_TRACK = 3;
    static constexpr int32_t BULLET_STATE_READY = 1;
    static constexpr int32_t BULLET_STATE_FLY = 2;
    static constexpr int32_t BULLET_STATE_END = 3;
};

class BulletManager {};
