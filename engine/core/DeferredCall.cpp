// A deferred call is a two-step routine of its owner, so it follows the owner's routine
// rules: stopped with it, and an exception in the call is logged by the routine step.
#include "engine/core/DeferredCall.h"

#include <utility>

#include "engine/core/Behaviour.h"

namespace engine {
namespace {

Coroutine WaitThenCall(float delaySeconds, std::function<void()> call) {
    co_await WaitForSeconds{delaySeconds};
    if (call) {
        call();
    }
}

}  // namespace

CoroutineHandle DeferredCall::Start(Behaviour& owner, float delaySeconds, std::function<void()> call) {
    return owner.StartCoroutine(WaitThenCall(delaySeconds, std::move(call)));
}

void DeferredCall::Cancel(Behaviour& owner, CoroutineHandle call) {
    owner.StopCoroutine(call);
}

bool DeferredCall::IsPending(const Behaviour& owner, CoroutineHandle call) {
    return owner.IsCoroutineRunning(call);
}

}  // namespace engine
