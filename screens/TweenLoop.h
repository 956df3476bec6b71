// Restarts the tweens of its object marked `isNewLoop` every `mLoopTime` seconds of game
// time, the period being the sum of their delays.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

class UITweener;

class TweenLoop : public engine::Behaviour {
public:
    std::vector<engine::Handle<UITweener>> tweens;
    float mLoopTime = 0.0f;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Coroutine LoopRoutine();
};

ENGINE_COMPONENT(TweenLoop, engine::Behaviour, mLoopTime);
