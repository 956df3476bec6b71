// A skill button widget of the HUD's family: a button with the skill's name, description,
// cost and icon, and an effect that flashes when the skill fires. The game keeps the widget
// for skill buttons on the battle screen; no screen places one today.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/OnButtonPressed.h"

class SkillItem : public engine::Behaviour {
public:
    static constexpr float kEffectSeconds = 0.7f;
    static constexpr std::string_view kEffectRoutine = "ShowTimer";

    engine::Handle<engine::Button> btn;
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Text> descText;
    engine::Handle<engine::Text> costText;
    engine::Handle<engine::GameObject> eff;
    engine::Handle<engine::GameObject> icon;
    engine::Handle<OnButtonPressed> press;

    // Flashes the effect for 0.7 seconds of game time; a second flash starts the time again.
    void ShowEff();
    // Kept for the widget's tween hooks, which this widget does not animate.
    void SetTweenState(int state);
    void PlayTween();

protected:
    void OnEnable() override;

private:
    engine::Coroutine ShowTimer();
};

ENGINE_COMPONENT(SkillItem, ::engine::Behaviour, btn, nameText, descText, costText, eff, icon, press);
