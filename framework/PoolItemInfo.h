// Marks a pooled template whose copies go back to the pool by themselves: after each
// enabling, once poolTime seconds of game time have passed, the object is handed back
// to PoolManager (and so switched off). Pausing the game time holds the countdown.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/TypeRegistry.h"

class PoolItemInfo : public engine::Behaviour {
public:
    float poolTime = 2.0f;    // seconds of game time after each enabling
    bool isAutoPool = false;  // whether the life time applies

    // Stops the countdown of the current enabling.
    void Recive();

protected:
    void OnEnable() override;

private:
    engine::Coroutine ReturnWhenDue();

    engine::CoroutineHandle m_countdown;
};

ENGINE_COMPONENT(PoolItemInfo, ::engine::Behaviour, poolTime, isAutoPool);
