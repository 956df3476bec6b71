/*
 * Runs the revive offer as a race between a countdown and the player's choice. Running out and the
 * close button both end in Decline, which closes the screen and announces End. The video button
 * stops the countdown first; a payout then only sets _isCallback, and LateUpdate turns that flag
 * into the ReviveGame state.
 */
#include "screens/ReviveView.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "framework/Analytics.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "framework/UIManager.h"
#include "game/GameState.h"
#include "game/MapManager.h"
#include "screens/ScreenServiceHooks.h"

using namespace engine;

void ReviveView::OnCreate() {
    UIBase::OnCreate();
    const WidgetLookup widgets(GetGameObject(), "ReviveView");
    ProgressCircle = widgets.Get<UIImage>("ProgressCircle");
    ProgressText = widgets.Get<Text>("ProgressText");
    CloseButton = widgets.Get<Button>("CloseButton");
    ADButton = widgets.Get<Button>("ADButton");
    UIBase::SetBtnFunc(CloseButton.Get(), [this] { OnClickCloseButton(); });
    UIBase::SetBtnFunc(ADButton.Get(), [this] { OnClickADButton(); });
}

void ReviveView::OnRegisterEvent() {
    UIBase::OnRegisterEvent();
}

void ReviveView::OnUnregisterEvent() {
    UIBase::OnUnregisterEvent();
}

void ReviveView::OnDisplay() {
    UIBase::OnDisplay();
    // Flags left from an earlier offer would revive the hero at once or block the video button, so
    // both are reset before the countdown starts.
    _isCallback = false;
    m_videoOpen = false;
    CountDownTimer = kSeconds;
    if (UIImage* ring = ProgressCircle.Get()) ring->SetFillAmount(1.0f);
    if (Text* text = ProgressText.Get())
        text->SetText(std::to_string(static_cast<int>(std::ceil(CountDownTimer))));
    // Two routines would both take seconds off CountDownTimer, so an older one is stopped first.
    StopCountDown();
    m_countDown = StartCoroutine(CountDown());
}

// From 6 the first six waits show 5 down to 0; the seventh brings the timer to -1 and declines, so
// 0 stays visible for one step.
Coroutine ReviveView::CountDown() {
    while (CountDownTimer >= 0.0f) {
        co_await WaitForSeconds{1.0f};
        CountDownTimer -= 1.0f;
        if (CountDownTimer < 0.0f) {
            m_countDown = {};
            Decline();  // hides the offer, which ends this routine
            co_return;
        }
        ShowTimer();
    }
}

void ReviveView::ShowTimer() {
    if (UIImage* ring = ProgressCircle.Get()) ring->SetFillAmount(CountDownTimer / kSeconds);
    if (Text* text = ProgressText.Get()) text->SetText(std::to_string(static_cast<int>(CountDownTimer)));
}

void ReviveView::StopCountDown() {
    if (m_countDown) StopCoroutine(m_countDown);
    m_countDown = {};
}

void ReviveView::OnClickCloseButton() {
    StopCountDown();
    Decline();
}

void ReviveView::Decline() {
    UIManager::Instance().CloseUI(UITYPE::ReviveView);
    EventManager::Instance().InvokeEvent(EventNames::OnRefreshGameState, GameState::End);
}

void ReviveView::OnClickADButton() {
    // One request at a time: the button works again once the video has ended unpaid.
    if (m_videoOpen) return;
    const ScreenServiceHooks& services = ScreenServiceHooks::Current();
    if (!services.IsRewardVideoReady()) {
        Log::Error("[tq] ReviveView play video err. sdk is not reward ad read.");
        return;
    }
    // Stops the ring from ending the run while the video plays. It is not started again after an
    // unpaid end; the offer then waits for a button.
    StopCountDown();
    m_videoOpen = true;
    const Handle<ReviveView> self(this);
    services.PlayRewardVideo(
        [self] {
            Log::Info("[tq] ReviveView play video callback.");
            if (ReviveView* view = self.Get()) view->_isCallback = true;
        },
        [self] {
            // This callback may also follow a payout; with _isCallback set, m_videoOpen is left
            // for LateUpdate to clear.
            if (ReviveView* view = self.Get(); view != nullptr && !view->_isCallback)
                view->m_videoOpen = false;
        },
        RewardVideoFor::Revive);
    Analytics::LogClick("Video_Replay", "position_x", std::any(MapManager::Instance()->MapLevelId));
}

void ReviveView::LateUpdate() {
    if (!_isCallback) return;
    // Cleared before the screens close, so one payout revives once.
    _isCallback = false;
    m_videoOpen = false;
    UIManager::Instance().CloseAllUI();
    EventManager::Instance().InvokeEvent(EventNames::OnRefreshGameState, GameState::ReviveGame);
}
