// Wait, then call: a callback run once after a delay of game time, as a routine of the
// component that starts it. It stands still while the time scale is 0, and it ends
// without running when its owner is disabled, deactivated or destroyed before the delay
// is over, so a call never reaches an object that is gone.
#pragma once

#include <functional>

#include "engine/core/Coroutine.h"

namespace engine {

class Behaviour;

class DeferredCall {
public:
    // Runs `call` after `delaySeconds` of scaled time (at the earliest in the next frame's
    // routine step). Empty handle, after a warning, when the owner is not active and enabled.
    static CoroutineHandle Start(Behaviour& owner, float delaySeconds, std::function<void()> call);
    // Drops a call that has not run yet; nothing when it already ran or ended.
    static void Cancel(Behaviour& owner, CoroutineHandle call);
    [[nodiscard]] static bool IsPending(const Behaviour& owner, CoroutineHandle call);
};

}  // namespace engine
