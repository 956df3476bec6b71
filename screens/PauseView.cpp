/*
 * Binds the pause screen's buttons at creation and reads the stored sound switch again at each
 * display, so the two icons show what was last saved. Continue closes the screen and lifts the
 * pause; home closes it, ends and clears the run, then announces PrepareGame.
 */
#include "screens/PauseView.h"

#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "framework/UIManager.h"
#include "framework/save/PlayerData.h"
#include "game/GameCtrl.h"
#include "game/GameState.h"

using namespace engine;

namespace {

// Switches the image's whole game object; a handle that resolves to nothing is skipped.
void Show(const Handle<UIImage>& image, bool show) {
    if (UIImage* found = image.Get()) found->GetGameObject()->SetActive(show);
}

}  // namespace

void PauseView::OnCreate() {
    UIBase::OnCreate();
    const WidgetLookup widgets(GetGameObject(), "PauseView");
    gameobjDic = widgets.Objects();
    ContinueButton = widgets.Get<Button>("ContinueButton");
    SetSoundButton = widgets.Get<Button>("SetSoundButton");
    HomeButton = widgets.Get<Button>("HomeButton");
    ImgAudioOn = widgets.Get<UIImage>("img_audio_on");
    ImgAudioOff = widgets.Get<UIImage>("img_audio_off");
    UIBase::SetBtnFunc(ContinueButton.Get(), [this] { ContinueButtonHandler(); });
    UIBase::SetBtnFunc(HomeButton.Get(), [this] { OnHomeButton(); });
    UIBase::SetBtnFunc(SetSoundButton.Get(), [this] { OnSetSoundButton(); });
}

void PauseView::OnDisplay() {
    UIBase::OnDisplay();
    // With nothing stored the default 1 counts as sound on; a stored value other than 1 shows as
    // off.
    _isOpenAudio = PlayerData::GetInt(GameCtrl::kAudioKey, 1) == 1;
    SetupAudioImg();
}

void PauseView::SetupAudioImg() {
    Show(ImgAudioOn, _isOpenAudio);
    Show(ImgAudioOff, !_isOpenAudio);
}

void PauseView::ContinueButtonHandler() {
    UIManager::Instance().CloseUI(UITYPE::PauseView);
    if (GameCtrl* controller = GameCtrl::Instance()) controller->SetIsPause(false);
}

void PauseView::OnHomeButton() {
    UIManager::Instance().CloseUI(UITYPE::PauseView);
    if (GameCtrl* controller = GameCtrl::Instance()) {
        controller->EndGame();
        // The clear lifts the pause and puts the time scale back to 1 for the menu.
        controller->ClearGame();
    }
    // Sent last, after the run is cleared, and also when there is no controller to clear.
    EventManager::Instance().InvokeEvent(EventNames::OnRefreshGameState, GameState::PrepareGame);
}

void PauseView::OnSetSoundButton() {
    _isOpenAudio = !_isOpenAudio;
    SetupAudioImg();
    // Stored as 1 or 0 because OnDisplay compares the value with 1.
    PlayerData::SetInt(GameCtrl::kAudioKey, _isOpenAudio ? 1 : 0);
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_Audio, _isOpenAudio);
}
