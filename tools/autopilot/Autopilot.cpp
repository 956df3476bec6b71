#include "tools/autopilot/Autopilot.h"

#include <algorithm>

#include "combat/BaseAbillityContainer.h"
#include "combat/SpriteManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/InputFeed.h"
#include "framework/UIManager.h"
#include "game/GameCtrl.h"
#include "game/MapManager.h"
#include "platform/ads/AdFront.h"
#include "screens/ChooseSkillUIView.h"
#include "screens/NoticeView.h"
#include "screens/ResultView.h"
#include "tools/autopilot/WidgetPoint.h"

using namespace engine;

namespace autopilot {

namespace {

// Where the finger goes down on the move stick, as parts of the screen: the stick takes
// touches anywhere in the lower half, and this spot is clear of every button.
constexpr float kStickX = 0.5f;
constexpr float kStickY = 0.2f;

UIBase* OpenView(UITYPE view) {
    UIBase* open = UIManager::Instance().GetOpenUI(view);
    return open != nullptr && open->IsOpened() ? open : nullptr;
}

const GameObject* ObjectOf(const Component* component) {
    return component != nullptr ? component->GetGameObject() : nullptr;
}

std::string_view PhaseName(PilotPhase phase) {
    constexpr std::string_view kNames[] = {"waiting", "menu", "notice", "battle", "roll",
                                           "revive",  "ad",   "result", "home"};
    return kNames[static_cast<int>(phase)];
}

bool AtRest(const ChooseSkillItem& cell) {
    return !cell.bStart && !cell.bLast && !cell.bRevert;
}

}  // namespace

Autopilot::Autopilot(PilotOptions options) : m_options(options), m_random(options.seed) {
    m_record.seed = options.seed;
    m_record.chapter = options.chapter;
}

PilotPhase Autopilot::ReadPhase() {
    if (platform::ads::AdFront::Active() != nullptr) return PilotPhase::Ad;
    const GameCtrl* controller = m_controller.Get();
    if (controller == nullptr) return PilotPhase::Waiting;
    // The screens over the battle first: they open on top of the HUD.
    if (OpenView(UITYPE::ResultView) != nullptr) return PilotPhase::Result;
    if (OpenView(UITYPE::ReviveView) != nullptr) return PilotPhase::Revive;
    if (OpenView(UITYPE::ChooseSkillUIView) != nullptr) return PilotPhase::Roll;
    if (OpenView(UITYPE::NoticeView) != nullptr) return PilotPhase::Notice;
    if (controller->gState == GameState::PrepareGame && OpenView(UITYPE::MainView) != nullptr)
        return m_runEnded ? PilotPhase::Home : PilotPhase::Menu;
    if (controller->gState == GameState::Game && !controller->IsPause() &&
        OpenView(UITYPE::GameView) != nullptr)
        return PilotPhase::Battle;
    return PilotPhase::Waiting;
}

void Autopilot::EnterPhase(PilotPhase phase) {
    if (phase == m_phase) {
        ++m_phaseFrames;
        return;
    }
    Log::Info("autopilot: {} at frame {}", PhaseName(phase), Time::FrameCount());
    m_phase = phase;
    m_phaseFrames = 0;
    m_rollReel = -1;
    m_videoAsked = false;
}

void Autopilot::Step() {
    if (IsDone()) return;
    EnterPhase(ReadPhase());
    Observe();
    if (m_phase == PilotPhase::Home) {
        ReleaseStick();
        return;
    }
    // A battle lasts as long as its waves; every other screen lets the pilot go on soon.
    if (m_phase != PilotPhase::Waiting && m_phase != PilotPhase::Battle && m_phaseFrames > kStuckFrames) {
        m_record.end = RunEnd::Stuck;
        ReleaseStick();
        return;
    }
    if (m_tapPending) {
        InputFeed::PointerUp(kPointer, m_tapPoint.x, m_tapPoint.y);
        m_tapPending = false;
        return;
    }
    if (m_cooldown > 0) --m_cooldown;
    // Every screen but the battle wants the finger off the stick first.
    if (m_phase != PilotPhase::Battle && m_stickDown) {
        ReleaseStick();
        return;
    }
    switch (m_phase) {
        case PilotPhase::Menu:
            OnMenu();
            break;
        case PilotPhase::Notice:
            OnNotice();
            break;
        case PilotPhase::Battle:
            OnBattle();
            break;
        case PilotPhase::Roll:
            OnRoll();
            break;
        case PilotPhase::Revive:
            OnRevive();
            break;
        case PilotPhase::Ad:
            OnAd();
            break;
        case PilotPhase::Result:
            OnResult();
            break;
        case PilotPhase::Waiting:
        case PilotPhase::Home:
            break;
    }
}

// --- what the run came to ---

void Autopilot::Observe() {
    const GameCtrl* controller = m_controller.Get();
    if (controller == nullptr || m_runEnded) return;
    const MapManager* waves = m_waves.Get();
    if (controller->gState == GameState::Game && waves != nullptr) {
        if (!m_runStarted) {
            m_runStarted = true;
            m_record.bossId = GameCtrl::curBoosId;
        }
        m_record.level = std::max(m_record.level, waves->MapId);
        // A level is left only by clearing it (the roll starts the next one).
        m_record.levelsCleared = m_record.level - 1;
        CountKills();
    }
    if (m_phase == PilotPhase::Result) {
        m_runEnded = true;
        const auto* result = dynamic_cast<const ResultView*>(OpenView(UITYPE::ResultView));
        const bool won =
            result != nullptr && result->shengli.Get() != nullptr && result->shengli->IsActiveSelf();
        m_record.end = won ? RunEnd::Cleared : RunEnd::Died;
        if (won) m_record.levelsCleared = m_record.level;
        m_record.gold = static_cast<int>(controller->getGold);
        m_record.items = static_cast<int>(controller->GetNewEquipInBattle.size());
    }
}

void Autopilot::CountKills() {
    // A monster leaves the registry when it dies; one that left dead was killed.
    m_monstersNow.clear();
    if (const SpriteManager* registry = m_registry.Get()) {
        for (const auto& monster : registry->enemyList) m_monstersNow.push_back(monster);
    }
    for (const auto& earlier : m_monsters) {
        if (std::find(m_monstersNow.begin(), m_monstersNow.end(), earlier) != m_monstersNow.end()) continue;
        if (const BaseAbillityContainer* monster = earlier.Get(); monster != nullptr && IsDead(*monster))
            ++m_record.kills;
    }
    m_monsters.swap(m_monstersNow);
}

// --- the screens ---

void Autopilot::OnMenu() {
    (void)TapWidget(UITYPE::MainView, "StartButton");
}

void Autopilot::OnNotice() {
    const auto* notice = dynamic_cast<const NoticeView*>(OpenView(UITYPE::NoticeView));
    if (notice == nullptr) return;
    const auto index = static_cast<size_t>(m_options.chapter - 1);
    if (index >= notice->noticeList.size()) {
        // A chapter the theme does not have: the notice's own way back, and the run is over.
        if (TapWidget(UITYPE::NoticeView, "CloseButton")) m_record.end = RunEnd::Stuck;
        return;
    }
    const NoticeItem* item = notice->noticeList[index].Get();
    if (item != nullptr) (void)TapWidget(ObjectOf(item->HomeButton.Get()));
}

void Autopilot::OnRoll() {
    const auto* roll = dynamic_cast<const ChooseSkillUIView*>(OpenView(UITYPE::ChooseSkillUIView));
    if (roll == nullptr) return;
    if (const GameObject* blocker = roll->cantclickObj.Get();
        blocker != nullptr && blocker->IsActiveInHierarchy())
        return;  // the opening clip still plays
    if (m_rollReel < 0) m_rollReel = m_random.RangeInt(0, 3);
    for (int place = 0; place < 3; ++place) {
        const auto cell = static_cast<size_t>(m_rollReel * 3 + place);
        const ChooseSkillItem* item = cell < roll->chooseones.size() ? roll->chooseones[cell].Get() : nullptr;
        if (item == nullptr || item->endindex != ChooseSkillItem::kCentre) continue;
        if (AtRest(*item)) (void)TapWidget(item->GetGameObject());
        return;
    }
}

void Autopilot::OnRevive() {
    const bool video = m_options.revive == ReviveChoice::Video;
    // Once the video was asked for, the offer waits on it; asking again would only be
    // refused while it plays.
    if (video && m_videoAsked) return;
    if (TapWidget(UITYPE::ReviveView, video ? "ADButton" : "CloseButton") && video) {
        m_videoAsked = true;
        ++m_record.revives;
    }
}

void Autopilot::OnAd() {
    platform::ads::AdFront* front = platform::ads::AdFront::Active();
    if (front == nullptr || !front->IsRewardEarned() || m_cooldown > 0) return;
    // The ad is the platform's window in front of the game: it takes its taps directly,
    // as the desktop runner hands it the mouse.
    const int width = Screen::Width();
    const int height = Screen::Height();
    const Rect close = platform::ads::AdFront::CloseButtonRect(width, height);
    (void)front->Tap({close.x + close.width / 2, close.y + close.height / 2}, width, height);
    m_cooldown = kTapCooldownFrames;
}

void Autopilot::OnResult() {
    (void)TapWidget(UITYPE::ResultView, "HomeButton");
}

// --- the battle ---

void Autopilot::OnBattle() {
    if (!m_battle.Read()) {
        ReleaseStick();
        return;
    }
    const SteeringScene scene = m_battle.Scene(m_direction);
    // Walls and trees stand still and the home spot moves slowly: the way is measured
    // again every few frames, and at once when the bartender comes.
    if (--m_wayAge <= 0 || scene.hasGoal != m_wayToGoal) {
        m_way.Build(scene, WayTarget(scene));
        m_wayAge = kWayFrames;
        m_wayToGoal = scene.hasGoal;
    }
    SteerStick(SteerDirection(scene, m_way));
}

// --- the finger ---

bool Autopilot::TapWidget(UITYPE view, const char* name) {
    UIBase* open = OpenView(view);
    if (open == nullptr) return false;
    return TapWidget(FindWidget(*open, name));
}

bool Autopilot::TapWidget(const GameObject* widget) {
    if (widget == nullptr || m_cooldown > 0 || m_phaseFrames < kSettleFrames || !IsUsable(*widget))
        return false;
    const std::optional<Vector2> centre = WidgetScreenCentre(*widget);
    if (!centre) return false;
    TapAt(*centre);
    return true;
}

void Autopilot::TapAt(Vector2 point) {
    InputFeed::PointerDown(kPointer, point.x, point.y);
    m_tapPending = true;
    m_tapPoint = point;
    m_cooldown = kTapCooldownFrames;
}

void Autopilot::ReleaseStick() {
    if (!m_stickDown) return;
    InputFeed::PointerUp(kPointer, m_stickBase.x, m_stickBase.y);
    m_stickDown = false;
    m_direction = Vector2::Zero();
}

void Autopilot::SteerStick(Vector2 direction) {
    if (!m_stickDown) {
        m_stickBase = {static_cast<float>(Screen::Width()) * kStickX,
                       static_cast<float>(Screen::Height()) * kStickY};
        InputFeed::PointerDown(kPointer, m_stickBase.x, m_stickBase.y);
        m_stickDown = true;
        m_direction = Vector2::Zero();
        return;
    }
    m_direction = direction;
    const Vector2 finger = m_stickBase + direction * StickReachPixels();
    InputFeed::PointerMove(kPointer, finger.x, finger.y);
}

}  // namespace autopilot
