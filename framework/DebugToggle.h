// Four development switches of the combat presentation, all on from process start;
// the debug panel flips them and the effect spawner, hero, volleys and bullets read them.
#pragma once

struct DebugToggle {
    static inline bool IsPlayerTurn = true;      // the hero turns to face its aim and movement
    static inline bool IsUseEffect = true;       // pooled effects spawn
    static inline bool IsButtleMoreCol = true;   // a volley may use several shot ports
    static inline bool IsButtleParticle = true;  // bullets keep their particle effects
};
