/*
 * Connects three screens of the stone game to their widgets: the result screen, the playing HUD
 * and the game-over screen. Each looks up its widgets by path on creation and attaches its button
 * handlers. The result screen and the HUD fill their texts again on every display. The HUD then
 * follows gold, progress and score through events, while the result screen reads the game manager
 * once per display. Buttons act through the UI manager, the game controller or events, so the
 * screens don't call each other.
 */
#include "screens/StoneViews.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/CustomTools.h"
#include "framework/DataManager.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "framework/UIManager.h"
#include "framework/save/PlayerData.h"
#include "game/GameCtrl.h"
#include "game/GameManager.h"
#include "game/GameState.h"
#include "game/MapDataModule.h"
#include "model/RoleManager.h"

using namespace engine;

namespace {

// The component T on the child at `path`; null after an error line naming the screen.
template <class T>
T* Child(const UIBase& view, std::string_view screen, std::string_view path) {
    // A missing child and a child without the component end the same way: an error line and null,
    // which the screen keeps in its handle. The code that fills the widgets therefore tests the
    // handles first.
    const Transform* found = view.GetTransform()->Find(path);
    T* component = found != nullptr ? found->GetGameObject()->GetComponent<T>() : nullptr;
    if (component == nullptr) Log::Error("{}: no \"{}\" with the widget it needs", screen, path);
    return component;
}

void SetText(const Handle<Text>& text, std::string_view value) {
    if (text) text->SetText(value);
}

// A number as the engine's general format writes it: 12 for 12.0, 12.5 for 12.5.
std::string NumberText(double value) {
    return fmt::format("{}", value);
}

}  // namespace

// ---- EndView

void EndView::OnCreate() {
    static constexpr std::string_view kScreen = "EndView";
    ContinueBtn = Child<Button>(*this, kScreen, "Panel_Center/ContinueBtn");
    curScoreText = Child<Text>(*this, kScreen, "Panel_Center/Score/CurScoreText");
    maxScoreText = Child<Text>(*this, kScreen, "Panel_Center/Score/ScoreText");
    processText = Child<Text>(*this, kScreen, "Panel_Center/Process/process");
    imageProcess = Child<ImageProcess>(*this, kScreen, "Panel_Center/Process/Image/Image");
    levelone = Child<Text>(*this, kScreen, "Panel_Center/Process/Image/Left/Text");
    leveltwo = Child<Text>(*this, kScreen, "Panel_Center/Process/Image/Right/Text");
    getStarText = Child<Text>(*this, kScreen, "Panel_Center/Text/Text");
    btnCollect = Child<Button>(*this, kScreen, "Panel_Center/Btn_Video");
    numText = Child<Text>(*this, kScreen, "Panel_Center/Btn_Video/Text (1)");
    SetBtnFunc(ContinueBtn.Get(), [this] { OnClickContinueBtn(); });
    SetBtnFunc(btnCollect.Get(), [this] { OnClickBtnCollect(); });
}

void EndView::OnDisplay() {
    // The base class's display step runs before the widgets are filled.
    UIBase::OnDisplay();
    GameManager& game = GameManager::Instance();
    SetText(curScoreText, NumberText(game.Score()));
    // Read before CheckMaxScore, so the text shows the maximum as it stood before that call.
    SetText(maxScoreText, NumberText(game.MaxScore()));
    game.CheckMaxScore();
    // The cast drops the fraction: a progress of 0.999 reads 99%, and 100% appears only at a full
    // 1.0.
    SetText(processText, std::to_string(static_cast<int>(game.levelProcess * 100.0f)) + "%");
    SetText(levelone, std::to_string(game.curLevel));
    SetText(leveltwo, std::to_string(game.nextLevel));
    if (imageProcess) imageProcess->SetProcess(game.levelProcess);
    PlayTween();
    // This call also moves the saved reward index on, so it is made once per display and the
    // result is kept in p for the text below.
    p = static_cast<float>(GetEndRewardPower());
    SetText(getStarText, CustomTools::FromatString(getGold));
    SetText(numText, "x" + std::to_string(static_cast<int>(p)));
}

int EndView::GetEndRewardPower() {
    // With no powers configured, the answer is 7 and the saved index is left alone.
    if (EndRewardPowers.empty()) return 7;
    int index = PlayerData::GetInt(kRewardPowerIndexKey, 0);
    // The index wraps on reading, not on writing. With three powers, a saved 2 returns the last
    // one and stores 3; the next call finds 3 out of range, returns the first and stores 1. The
    // same test covers a list that has become shorter since the index was saved.
    if (index < 0 || index >= static_cast<int>(EndRewardPowers.size())) index = 0;
    PlayerData::SetInt(kRewardPowerIndexKey, index + 1);
    return EndRewardPowers[static_cast<size_t>(index)];
}

void EndView::End() {
    // The screen is closed before the state event goes out, so listeners run after the close
    // request.
    UIManager::Instance().CloseUI(UITYPE::EndView);
    EventManager::Instance().InvokeEvent(EventNames::OnRefreshGameState, GameState::Game);
}

void EndView::OnClickContinueBtn() {
    End();
    UIManager::Instance().CreateMoneyAnimation();
}

void EndView::OnVideoSuccess() {
    // A finished video leaves the screen by the same path as the continue button.
    OnClickContinueBtn();
}

// ---- PlayView

void PlayView::OnCreate() {
    static constexpr std::string_view kScreen = "PlayView";
    GoldText = Child<Text>(*this, kScreen, "Panel_RightTop/Gold/Text");
    process = Child<ImageProcess>(*this, kScreen, "Panel_CenterTop/LT/Image/Process");
    leftLevel = Child<Text>(*this, kScreen, "Panel_CenterTop/LT/Left/Text");
    rightLevel = Child<Text>(*this, kScreen, "Panel_CenterTop/LT/Right/Text");
    ScoreText = Child<Text>(*this, kScreen, "Panel_CenterTop/LT/ScoreText");
    PauseBtn = Child<Button>(*this, kScreen, "Panel_LeftTop/Gold/PauseBtn");
    SetBtnFunc(PauseBtn.Get(), [this] { OnClickPauseBtn(); });
}

void PlayView::OnDisplay() {
    UIBase::OnDisplay();
    // The gold handler ignores its argument and reads the role data itself, so an empty value is
    // enough to fill the text.
    OnChangeGold({});
    // The bar starts empty and moves with the next OnChangeLevelProcess event.
    if (process) process->SetProcess(0.0f);
    const MapDataModule* stones = DataManager::Instance().GetDataModule<MapDataModule>();
    // Without the map module the HUD shows levels 1 and 2.
    const int level = stones != nullptr ? stones->GetCurLevel() : 1;
    SetText(leftLevel, std::to_string(level));
    SetText(rightLevel, std::to_string(level + 1));
    // The score is wrapped as an event would carry it, so the first text takes the same path as
    // later updates.
    OnChangeScore(std::any(GameManager::Instance().Score()));
}

void PlayView::OnRegisterEvent() {
    EventManager& events = EventManager::Instance();
    // Each listener is an object and method pair. OnUnregisterEvent has to name the same pairs, or
    // a listener would stay registered after the screen has gone.
    events.AddListener(EventNames::OnChangeGold, {this, &PlayView::OnChangeGold});
    events.AddListener(EventNames::OnChangeLevelProcess, {this, &PlayView::OnChangeLevelProcess});
    events.AddListener(EventNames::OnChangeScore, {this, &PlayView::OnChangeScore});
}

void PlayView::OnUnregisterEvent() {
    EventManager& events = EventManager::Instance();
    events.RemoveListener(EventNames::OnChangeGold, {this, &PlayView::OnChangeGold});
    events.RemoveListener(EventNames::OnChangeLevelProcess, {this, &PlayView::OnChangeLevelProcess});
    events.RemoveListener(EventNames::OnChangeScore, {this, &PlayView::OnChangeScore});
}

void PlayView::OnChangeGold(const std::any&) {
    // Before the role data exists, the text shows the amount for 0.
    const int32_t gold = RoleManager::PlayerRoleInfo ? RoleManager::PlayerRoleInfo->Gold : 0;
    SetText(GoldText, CustomTools::FromatString(gold));
}

void PlayView::OnChangeLevelProcess(const std::any& data) {
    // From gives null when the data doesn't hold a progress value; the bar then keeps its last
    // position.
    const float* progress = EventNames::OnChangeLevelProcess.From(data);
    if (progress != nullptr && process) process->SetProcess(*progress);
}

void PlayView::OnChangeScore(const std::any& data) {
    if (const double* score = EventNames::OnChangeScore.From(data)) SetText(ScoreText, NumberText(*score));
}

void PlayView::OnClickPauseBtn() {
    // Through the game controller, so the pause flag and the time scale change together.
    GameCtrl* game = GameCtrl::Instance();
    // Any time scale other than exactly 1 counts as paused, so this press only resumes. A press at
    // normal speed pauses the game and opens the pause screen.
    if (Time::TimeScale() != 1.0f) {
        game->SetIsPause(false);
        return;
    }
    game->SetIsPause(true);
    UIManager::Instance().OpenUI(UITYPE::PauseView);
}

// ---- ResurrectionView

void ResurrectionView::OnCreate() {
    static constexpr std::string_view kScreen = "ResurrectionView";
    MorelifeBtn = Child<Button>(*this, kScreen, "Panel_Gameover/MoreLifeBtn");
    AgainBtn = Child<Button>(*this, kScreen, "Panel_Gameover/AgainBtn");
    ContinueBtn = Child<Button>(*this, kScreen, "Panel_Gameover/ContinueBtn");
    SetBtnFunc(MorelifeBtn.Get(), [this] { OnClickMorelifeBtn(); });
    SetBtnFunc(AgainBtn.Get(), [this] { OnClickAgainBtn(); });
}

void ResurrectionView::OnClickContinueBtn() {
    UIManager::Instance().CloseUI(UITYPE::ResurrectionView);
}

void ResurrectionView::IsNewGame() {
    // The objects of the old round are found by tag and destroyed one by one; the inner loop
    // covers all those returned for a tag.
    for (const char* tag : {"Cannon", "Stone", "Bullet"})
        for (GameObject* object : GameObject::FindGameObjectsWithTag(tag)) Object::Destroy(object);
    // The time scale is global and outlives the screens, so it is set back to normal speed here
    // for whatever runs next.
    Time::SetTimeScale(1.0f);
    UIManager::Instance().CloseUI(UITYPE::ResurrectionView);
    UIManager::Instance().CloseUI(UITYPE::GameView);
}
