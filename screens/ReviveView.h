// The revive offer (screen ReviveView), opened after the hero's first death in a run: a
// ring counts 6 seconds down; the video button asks for a rewarded video that revives the
// hero, the close button (or the ring running out) ends the run. A paid-out video is acted
// on in the next late step, after every open screen is hidden.
#pragma once

#include <array>

#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/UIBase.h"
#include "screens/NameContract.h"

class ReviveView : public UIBase {
public:
    static constexpr float kSeconds = 6.0f;
    static constexpr std::array<NamedWidget, 4> kNames = {{{"ProgressCircle", "UIImage"},
                                                           {"ProgressText", "Text"},
                                                           {"CloseButton", "Button"},
                                                           {"ADButton", "Button"}}};

    engine::Handle<engine::UIImage> ProgressCircle;
    engine::Handle<engine::Text> ProgressText;
    engine::Handle<engine::Button> CloseButton;
    engine::Handle<engine::Button> ADButton;
    float CountDownTimer = kSeconds;
    bool _isCallback = false;

    void OnClickCloseButton();
    void OnClickADButton();
    void OnVideoSuccess() { _isCallback = true; }
    // Whether a video asked for has neither paid out nor ended yet.
    [[nodiscard]] bool IsVideoOpen() const { return m_videoOpen; }

protected:
    void OnCreate() override;
    void OnDisplay() override;
    void OnRegisterEvent() override;
    void OnUnregisterEvent() override;
    void LateUpdate() override;

private:
    engine::Coroutine CountDown();
    void StopCountDown();
    void ShowTimer();
    // Closes the offer and ends the run.
    void Decline();

    engine::CoroutineHandle m_countDown;
    bool m_videoOpen = false;
};

ENGINE_COMPONENT(ReviveView, UIBase);
