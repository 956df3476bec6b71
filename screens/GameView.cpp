/*
 * Resets and updates the battle HUD. Setup is the common reset: OnCreate and OnDisplay call it
 * without a payload, the next-level event with its own. The event callbacks either reread shared
 * state, such as the gold and the kill counts, or take what they need from the payload, as for the
 * boss's health. Tips and banner are hidden by methods that Invoke calls by name after a delay,
 * while a fade hides its image in a tween callback.
 */
#include "screens/GameView.h"

#include <iterator>

#include <fmt/format.h>

#include "combat/Player.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "framework/DataManager.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "framework/UIManager.h"
#include "game/GameCtrl.h"
#include "game/JoyStick_Dir_Move_Remote.h"
#include "game/MapLevelDataModule.h"
#include "game/MapManager.h"
#include "model/EquipInfoVO.h"
#include "model/RoleManager.h"
#include "screens/ScreenSprites.h"

using namespace engine;

namespace {

// Switches the object only when its state differs, so repeated calls do not activate it again.
// Null is ignored.
void Show(GameObject* object, bool show) {
    if (object != nullptr && object->IsActiveSelf() != show) object->SetActive(show);
}

// Resolves the handle and switches the component's whole game object, not just the component. An
// empty handle does nothing.
template <class T>
void Show(const Handle<T>& component, bool show) {
    if (T* found = component.Get()) Show(found->GetGameObject(), show);
}

}  // namespace

// ---- Creation and display ------------------------------------------------------------------

void GameView::OnCreate() {
    UIBase::OnCreate();
    const WidgetLookup widgets(GetGameObject(), "GameView");
    gameobjDic = widgets.Objects();
    PauseButton = widgets.Get<Button>("PauseButton");
    Btn_addition = widgets.Get<Button>("Btn_addition");
    Btn_subtraction = widgets.Get<Button>("Btn_subtraction");
    // No fields exist for these two, so they stay local pointers and need their own null tests
    // when they are hidden below.
    Button* addition1 = widgets.Get<Button>("Btn_addition_1");
    Button* subtraction1 = widgets.Get<Button>("Btn_subtraction_1");
    UIBase::SetBtnFunc(PauseButton.Get(), [this] { OnPauseButton(); });
    UIBase::SetBtnFunc(Btn_addition.Get(), [this] { OnAdditionButton(); });
    UIBase::SetBtnFunc(Btn_subtraction.Get(), [this] { OnSubtractionButton(); });
    UIBase::SetBtnFunc(addition1, [this] { OnAdditionButton_1(); });
    UIBase::SetBtnFunc(subtraction1, [this] { OnSubtractionButton_1(); });
    // OnMonsterNum feeds this slider the fraction killed / total, so its range has to be 0 to 1.
    // It must be set before Setup writes the first value.
    if (Slider* slider = SliderNum.Get()) slider->SetRange(0.0f, 1.0f);
    Setup({});
    // The tuning read-outs and buttons are for play-testing the stick; players never see them.
    Show(TxtSpeed, false);
    Show(TxtSpeed_1, false);
    Show(Btn_addition, false);
    Show(Btn_subtraction, false);
    if (addition1 != nullptr) Show(addition1->GetGameObject(), false);
    if (subtraction1 != nullptr) Show(subtraction1->GetGameObject(), false);
}

void GameView::OnDisplay() {
    UIBase::OnDisplay();
    if (Slider* slider = SliderNum.Get()) slider->SetRange(0.0f, 1.0f);
    Setup({});
}

// Each pair of event and method here needs its twin in OnUnregisterEvent, or the listener would
// stay registered after the screen has closed.
void GameView::OnRegisterEvent() {
    UIBase::OnRegisterEvent();
    EventManager& events = EventManager::Instance();
    events.AddListener(EventConfig::EVENT_GAME_NEXTLV, {this, &GameView::OnNextLevel});
    events.AddListener(EventNames::OnChangeGold, {this, &GameView::OnChangeGold});
    events.AddListener(EventConfig::EVENT_GAME_KILLMONSTER, {this, &GameView::OnMonsterNum});
    events.AddListener(EventConfig::EVENT_GAME_PLAYERSPEED, {this, &GameView::OnPlayerSpeed});
    events.AddListener(EventConfig::EVENT_GAME_PLAYERDEAD, {this, &GameView::OnPlayerDead});
    events.AddListener(EventConfig::EVENT_GAME_BossAppear, {this, &GameView::OnBossAppear});
    events.AddListener(EventConfig::EVENT_GAME_BossBlood, {this, &GameView::OnBossBlood});
    events.AddListener(EventConfig::E_EQUIP_ADDNEW, {this, &GameView::OnGetQuipEffect});
}

void GameView::OnUnregisterEvent() {
    UIBase::OnUnregisterEvent();
    EventManager& events = EventManager::Instance();
    events.RemoveListener(EventConfig::EVENT_GAME_NEXTLV, {this, &GameView::OnNextLevel});
    events.RemoveListener(EventNames::OnChangeGold, {this, &GameView::OnChangeGold});
    events.RemoveListener(EventConfig::EVENT_GAME_KILLMONSTER, {this, &GameView::OnMonsterNum});
    events.RemoveListener(EventConfig::EVENT_GAME_PLAYERSPEED, {this, &GameView::OnPlayerSpeed});
    events.RemoveListener(EventConfig::EVENT_GAME_PLAYERDEAD, {this, &GameView::OnPlayerDead});
    events.RemoveListener(EventConfig::EVENT_GAME_BossAppear, {this, &GameView::OnBossAppear});
    events.RemoveListener(EventConfig::EVENT_GAME_BossBlood, {this, &GameView::OnBossBlood});
    events.RemoveListener(EventConfig::E_EQUIP_ADDNEW, {this, &GameView::OnGetQuipEffect});
}

void GameView::Setup(const std::any& data) {
    if (Text* level = TxtLv.Get()) level->SetText(fmt::format("Lv.{}", MapLevelDataModule::curLevelId.Get()));
    // Must run before ShowFadeOut below, which may show a new tip; the other order would hide that
    // tip at once.
    HideTips();
    // Called directly with an empty payload: this handler and the next ignore it and read the
    // current values.
    OnChangeGold({});
    OnMonsterNum({});
    // Brings the kill counter and its slider back after a boss level.
    ShowBossBloodUI(false);
    Show(DropGoodsEffectUi, false);
    ShowDownBar(false);
    // An empty payload gives null here, so the calls from OnCreate and OnDisplay look up no skill.
    // The table is searched by text, so an id of 12 becomes "12".
    if (const int* skillId = EventConfig::EVENT_GAME_NEXTLV.From(data)) {
        const auto* skill =
            DataManager::Instance().localDataManager.GetSkill_SkillDataModelInstance().GetElementById(
                std::to_string(*skillId));
        // Has to be set before ShowFadeOut, which shows the tip and clears it. An unknown id
        // leaves SkillTip as it was.
        if (skill != nullptr) SkillTip = skill->Desc;
    }
    ShowFadeOut();
}

// ---- Counters --------------------------------------------------------------------------------

void GameView::SetNumber(Text* text, int value, std::string& buffer) {
    if (text == nullptr) return;
    // Clearing keeps the buffer's storage, so a number of similar length can be written without
    // new memory.
    buffer.clear();
    fmt::format_to(std::back_inserter(buffer), "{}", value);
    text->SetText(buffer);
}

void GameView::OnChangeGold(const std::any&) {
    const int32_t gold = RoleManager::PlayerRoleInfo ? RoleManager::PlayerRoleInfo->Gold : 0;
    SetNumber(TxtGold.Get(), gold, m_goldText);
}

void GameView::OnMonsterNum(const std::any&) {
    // Without a map manager both counts are 0 and the text reads 0/0. With 3 of 12 killed it reads
    // 3/12 and the slider stands at 0.25; dividing as whole numbers would give 0 until the last
    // kill.
    const MapManager* waves = MapManager::Instance();
    const int killed = waves != nullptr ? waves->GetKillEnemyNum() : 0;
    const int total = waves != nullptr ? waves->GetTotalEnemyNum() : 0;
    if (Text* counter = TxtMonsterNum.Get()) {
        m_counterText.clear();
        fmt::format_to(std::back_inserter(m_counterText), "{0}/{1}", killed, total);
        counter->SetText(m_counterText);
    }
    // A level without monsters has nothing to fill the slider with.
    const float progress = total > 0 ? static_cast<float>(killed) / static_cast<float>(total) : 0.0f;
    if (Slider* slider = SliderNum.Get()) slider->SetValue(progress);
}

void GameView::OnPlayerSpeed(const std::any&) {
    const Player* hero = Player::Instance();
    if (Text* text = TxtSpeed.Get(); text != nullptr && hero != nullptr) {
        text->SetText(fmt::format("{}", hero->_moveSpeed));
        // The text is kept current but its label stays hidden. ChangePointDistance writes to the
        // same label, so the later writer wins.
        Show(text->GetGameObject(), false);
    }
}

// ---- Boss bar ----------------------------------------------------------------------------------

void GameView::ShowBossBloodUI(bool isShow) {
    // The boss's bar and the kill counter with its slider exclude each other: showing one hides
    // the other.
    Show(BossBloodUI, isShow);
    Show(SliderNum, !isShow);
    Show(TxtMonsterNum, !isShow);
}

void GameView::OnBossAppear(const std::any&) {
    ShowBossBloodUI(true);
    // 1 of 1 draws a full bar until the first EVENT_GAME_BossBlood brings the real values.
    if (UIItemBlood* bar = BossBloodUI.Get()) bar->SetValue(1.0f, 1.0f);
}

void GameView::OnBossBlood(const std::any& data) {
    const auto* attributes = EventConfig::EVENT_GAME_BossBlood.From(data);
    // The first test catches a payload that holds no attributes, the second an empty pointer
    // inside it.
    if (attributes == nullptr || *attributes == nullptr) return;
    if (UIItemBlood* bar = BossBloodUI.Get())
        bar->SetValue(static_cast<float>((*attributes)->Hp), static_cast<float>((*attributes)->MaxHp));
}

// ---- Pause, fades, tips and the banner ---------------------------------------------------------

void GameView::OnPauseButton() {
    UIManager::Instance().OpenUI(UITYPE::PauseView);
    if (GameCtrl* controller = GameCtrl::Instance()) controller->SetIsPause(true);
}

void GameView::Fade(Color from, float toAlpha, float seconds) {
    UIImage* image = ImgFade.Get();
    if (image == nullptr) return;
    // Stops an earlier fade first, or two tweens would drive the same alpha. This matters when
    // Setup runs again within the fade's one second.
    Tweens::Kill(image);
    image->color = from;
    Show(image->GetGameObject(), true);
    // The callback keeps a handle instead of the raw pointer, because the image may be gone by the
    // time the tween ends.
    Handle<UIImage> fade = image;
    Tweens::Fade(*image, toAlpha, seconds).OnComplete([fade] {
        if (UIImage* done = fade.Get()) Show(done->GetGameObject(), false);
    });
}

void GameView::ShowFadeOut() {
    Fade(Color{0.0f, 0.0f, 0.0f, 1.0f}, 0.0f, kFadeOutSeconds);
    if (!SkillTip.empty()) {
        // Shown once, then cleared. Clearing has to come second, since ShowTips receives SkillTip
        // by reference and would otherwise see an empty text.
        ShowTips(SkillTip);
        SkillTip.clear();
    }
}

void GameView::ShowFadeIn() {
    // kDeathFade starts at alpha 0, so the battle stays visible at first and is covered over 5.1
    // seconds.
    Fade(kDeathFade, 1.0f, kFadeInSeconds);
}

void GameView::OnPlayerDead(const std::any&) {
    ShowFadeIn();
}

void GameView::ShowTips(const std::string& text) {
    if (text.empty()) return;
    if (Text* tips = TxtTips.Get()) tips->SetText(text);
    Show(GoTips.Get(), true);
    // The method is named by a string, so renaming HideTips means changing this text and the
    // ENGINE_METHODS list as well.
    Invoke("HideTips", kTipsSeconds);
}

void GameView::HideTips() {
    Show(GoTips.Get(), false);
}

void GameView::ShowDownBar(bool isShow) {
    Show(DownBar.Get(), isShow);
}

// Takes no argument so that Invoke can call it by name.
void GameView::HideDownBar() {
    ShowDownBar(false);
}

void GameView::OnGetQuipEffect(const std::any& data) {
    const auto* item = EventConfig::E_EQUIP_ADDNEW.From(data);
    const bool present = item != nullptr && *item != nullptr;
    // The id is read only when an item is present; otherwise the log shows an empty one.
    Log::Info("[tq] OnGetQuipEffect 111 id={}", present ? std::to_string((*item)->Id) : std::string());
    DropGoodsEffectUI* flyer = DropGoodsEffectUi.Get();
    // Leaving here skips the banner and the record in GameCtrl too, not just the flying icon.
    if (!present || flyer == nullptr) return;
    const auto* basic = (*item)->BasicCfgData;
    flyer->SetImageName(ScreenSprites::EquipIcon(basic != nullptr ? basic->icon : std::string_view{}));
    ShowDownBar(true);
    Invoke("HideDownBar", kDownBarSeconds);
    if (GameCtrl* controller = GameCtrl::Instance()) controller->AddGetNewEquipInBattle((*item)->Id);
}

// ---- The stick's tuning ------------------------------------------------------------------------

void GameView::ChangePointDistance(float step) {
    // The stick is searched for on each press, since this screen keeps no handle to it.
    auto* stick = Object::FindObjectOfType<JoyStick_Dir_Move_Remote>();
    if (stick == nullptr) return;
    stick->pointDistance += step;
    if (Text* text = TxtSpeed.Get()) text->SetText(fmt::format("{}", stick->pointDistance));
}

// Works like ChangePointDistance, but on the stick's inner radius and with the second read-out.
void GameView::ChangeMinRadius(float step) {
    auto* stick = Object::FindObjectOfType<JoyStick_Dir_Move_Remote>();
    if (stick == nullptr) return;
    stick->m_minRadius += step;
    if (Text* text = TxtSpeed_1.Get()) text->SetText(fmt::format("{}", stick->m_minRadius));
}

// The plain pair of buttons changes the point distance by 0.1 per press, up or down.
void GameView::OnAdditionButton() {
    ChangePointDistance(kPointDistanceStep);
}

void GameView::OnSubtractionButton() {
    ChangePointDistance(-kPointDistanceStep);
}

// The pair ending in _1 changes the minimum radius by 0.05 per press.
void GameView::OnAdditionButton_1() {
    ChangeMinRadius(kMinRadiusStep);
}

void GameView::OnSubtractionButton_1() {
    ChangeMinRadius(-kMinRadiusStep);
}
