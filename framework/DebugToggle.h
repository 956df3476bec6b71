// Four development switches of the combat presentation, all on in every new world;
// the debug panel flips them and the effect spawner, hero, volleys and bullets read them.
#pragma once

#include "engine/core/GameContext.h"

struct DebugToggle {
    static inline engine::ContextField<bool> IsPlayerTurn{
        true};  // the hero turns to face its aim and movement
    static inline engine::ContextField<bool> IsUseEffect{true};       // pooled effects spawn
    static inline engine::ContextField<bool> IsButtleMoreCol{true};   // a volley may use several shot ports
    static inline engine::ContextField<bool> IsButtleParticle{true};  // bullets keep their particle effects
};
