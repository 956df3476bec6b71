// Switches a tween's delay between the value it had when stored and another one.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

class UITweener;

class TweenDelay : public engine::Behaviour {
public:
    float currDelay = 0.0f;
    float changeDelay = 0.0f;
    engine::Handle<UITweener> myTween;

    void InitTween(UITweener* tween, float extraDelay);
    void ChangeDelay();
    void RecoveryDelay();
};

ENGINE_COMPONENT(TweenDelay, engine::Behaviour, currDelay, changeDelay, myTween);
