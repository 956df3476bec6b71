// The autopilot: a player for headless runs. After every frame it looks at the game (which
// screen is open, where its widgets are, the hero, the monsters, the bullets, the
// bartender) and answers only through the input feed, as a finger would: taps on the
// widgets' screen positions and drags on the move stick. It never calls the game to act.
// From the main menu it starts its chapter through the boss notice, keeps the hero clear
// of bullets and monsters, walks him to the bartender at a level's end, taps a cell of the
// skill roll, takes or declines the revive offer as told, and goes home from the result
// screen. Its own choices come from its own seeded generator, so a seed repeats a run.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/math/Vector2.h"
#include "framework/UITYPE.h"
#include "tools/autopilot/BattleView.h"
#include "tools/autopilot/RunRecord.h"

namespace engine {
class GameObject;
}
class BaseAbillityContainer;
class GameCtrl;

namespace autopilot {

enum class ReviveChoice { Video, Decline };

struct PilotOptions {
    uint64_t seed = 1;  // the pilot's own choices (which reel of the roll it taps)
    int chapter = 1;    // the boss notice's button, from 1
    ReviveChoice revive = ReviveChoice::Video;
};

// What the pilot is doing, by the screen in front.
enum class PilotPhase { Waiting, Menu, Notice, Battle, Roll, Revive, Ad, Result, Home };

class Autopilot {
public:
    // A screen that stays in front this long without letting the pilot go on ends the run.
    static constexpr int kStuckFrames = 60 * 60;
    // Frames a screen is left to settle (its opening tweens) before the pilot taps on it.
    static constexpr int kSettleFrames = 30;
    // Frames after a tap before the pilot taps again, so a screen has time to answer.
    static constexpr int kTapCooldownFrames = 20;
    static constexpr int kPointer = 0;

    explicit Autopilot(PilotOptions options);

    // Call after every frame (also while an ad is in front): reads the game and queues
    // the input of the next frame.
    void Step();

    // The run ended and the main menu is back; or the pilot gave up (Stuck).
    [[nodiscard]] bool IsDone() const { return m_phase == PilotPhase::Home || m_record.end == RunEnd::Stuck; }
    [[nodiscard]] PilotPhase Phase() const { return m_phase; }
    [[nodiscard]] const RunRecord& Record() const { return m_record; }

private:
    PilotPhase ReadPhase();
    void EnterPhase(PilotPhase phase);
    void Observe();
    void CountKills();

    void OnMenu();
    void OnNotice();
    void OnBattle();
    void OnRoll();
    void OnRevive();
    void OnAd();
    void OnResult();

    // Taps the widget once it is usable and the screen has settled; false while waiting.
    bool TapWidget(const engine::GameObject* widget);
    bool TapWidget(UITYPE view, const char* name);
    void TapAt(engine::Vector2 point);
    void ReleaseStick();
    void SteerStick(engine::Vector2 direction);

    PilotOptions m_options;
    engine::SeededRandomSource m_random;
    SceneOne<GameCtrl> m_controller;
    SceneOne<MapManager> m_waves;
    SceneOne<SpriteManager> m_registry;
    BattleView m_battle;
    WayField m_way;
    static constexpr int kWayFrames = 4;
    int m_wayAge = 0;
    bool m_wayToGoal = false;
    RunRecord m_record;
    PilotPhase m_phase = PilotPhase::Waiting;
    int m_phaseFrames = 0;  // frames in the current phase
    int m_cooldown = 0;
    bool m_tapPending = false;  // a finger is down for a tap; it lifts at the next step
    engine::Vector2 m_tapPoint;
    bool m_stickDown = false;
    engine::Vector2 m_stickBase;
    engine::Vector2 m_direction;  // what the stick pushes now
    bool m_runStarted = false;    // the chapter's first level began
    bool m_runEnded = false;      // the result screen was seen
    int m_rollReel = -1;          // the reel chosen for the open roll
    bool m_videoAsked = false;
    std::vector<engine::Handle<BaseAbillityContainer>> m_monsters;  // the registry at the last step
    std::vector<engine::Handle<BaseAbillityContainer>> m_monstersNow;
};

}  // namespace autopilot
