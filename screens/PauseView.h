// The pause screen (screen PauseView), opened from the HUD while the game stands still:
// continue, the sound switch and the way home to the main menu.
#pragma once

#include <array>

#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "framework/UIBase.h"
#include "framework/ViewTools.h"
#include "screens/NameContract.h"

class PauseView : public UIBase {
public:
    static constexpr std::array<NamedWidget, 5> kNames = {{{"ContinueButton", "Button"},
                                                           {"SetSoundButton", "Button"},
                                                           {"HomeButton", "Button"},
                                                           {"img_audio_on", "UIImage"},
                                                           {"img_audio_off", "UIImage"}}};

    ViewTools::ObjectMap gameobjDic;
    engine::Handle<engine::Button> ContinueButton;
    engine::Handle<engine::Button> SetSoundButton;
    engine::Handle<engine::Button> HomeButton;
    engine::Handle<engine::UIImage> ImgAudioOn;
    engine::Handle<engine::UIImage> ImgAudioOff;
    bool _isOpenAudio = true;  // the sound switch as shown

    void ContinueButtonHandler();
    // Abandons the run through the game controller and goes back to the main menu.
    void OnHomeButton();
    // Flips the switch, stores it and tells the music.
    void OnSetSoundButton();
    void SetupAudioImg();

protected:
    void OnCreate() override;
    void OnDisplay() override;
};

ENGINE_COMPONENT(PauseView, UIBase);
