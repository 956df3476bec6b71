// The login screen: the localised title and the progress bar of the game scene's load.
// Its mediator (made through the class mark below) calls SetTitle and LoadScene when the
// start-up command runs.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/LoginViewMediator.h"
#include "framework/RegisterAttribute.h"

class LoginView : public engine::Behaviour {
public:
    static constexpr const char* kGameScene = "Game";
    static constexpr const char* kTitleMusic = "BGM_Start";

    engine::Handle<engine::Text> lblTitle;    // the title label
    engine::Handle<engine::Slider> progress;  // 0..1, the load of the game scene

    // The title := localised text 1.
    void SetTitle();
    // Starts the looping title music on channel "bgm", then the load routine. Stops
    // before the load when the scene has no sound manager.
    void LoadScene();

    // Loads "Game" with activation held back; the bar climbs one percent per frame at
    // most, never back, and the scene activates once it shows exactly 1.
    engine::Coroutine Load();
};

ENGINE_COMPONENT(LoginView, engine::Behaviour, lblTitle, progress);
// The login mediator is made for every LoginView.
REGISTER_ATTRIBUTE(LoginView, LoginViewMediator);
