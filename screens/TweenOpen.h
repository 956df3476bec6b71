// Plays its object's opening tween from the beginning every time the object is shown.
// A tween with the trigger type `_onOpen` adds one to its object at wake-up.
#pragma once

#include <any>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

class UITweener;

class TweenOpen : public engine::Behaviour {
public:
    engine::Handle<UITweener> tween;
    bool isPausePlayer = false;

    // Stores the tween and plays it from the beginning at once.
    void InitTween(UITweener* opening);
    void AddPlayerPause() { isPausePlayer = true; }
    // A boxed flag: true stops the tween, false plays it forward (while the object is active).
    void e_PausePlayer(const std::any& value);

protected:
    void OnEnable() override;
};

ENGINE_COMPONENT(TweenOpen, engine::Behaviour, isPausePlayer);
