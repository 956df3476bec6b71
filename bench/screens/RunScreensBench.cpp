// The run's screens in steady state: the HUD's share of a battle frame (a monster killed,
// gold gained and the boss hit, each redrawn into the counter, the slider, the gold and the
// boss bar, with the new-item banner up, and the canvas laid out again), and a whole engine
// frame of the skill roll spinning over the paused game.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/GameSceneBoot.h"
#include "engine/core/Engine.h"
#include "engine/ui/UISystem.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "framework/UIManager.h"
#include "game/GameCtrl.h"
#include "game/MapManager.h"
#include "model/EquipInfoVO.h"
#include "model/PlayerRoleAttributes.h"
#include "model/RoleManager.h"
#include "screens/ChooseSkillUIView.h"
#include "screens/GameView.h"
#include "screens/MenuActions.h"
#include "tests/support/AllocationCounter.h"

namespace {

using engine::Engine;

// The game scene booted once per process and a run started from its menu; null when
// either fails.
GameView* Hud() {
    static GameView* hud = []() -> GameView* {
        if (!bench::BootGameSceneToMenu("vk-bench-screens")) return nullptr;
        for (int frame = 0; frame < 120; ++frame) Engine::Get().Tick();  // the menu settles
        MenuActions::StartCurrentTheme();
        for (int frame = 0; frame < 90; ++frame) Engine::Get().Tick();  // past the fade from black
        return UIManager::Instance().GetOpenUI<GameView>(UITYPE::GameView);
    }();
    return hud;
}

void Report(benchmark::State& state, long long allocations) {
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (allocations != 0) state.SkipWithError("a steady frame allocated");
}

// Budget: at most 30 microseconds, with no heap allocation.
void BM_HudBattleFrame(benchmark::State& state) {
    GameView* hud = Hud();
    if (hud == nullptr) {
        state.SkipWithError("the HUD did not open");
        return;
    }
    EventManager& events = EventManager::Instance();
    MapManager* waves = MapManager::Instance();
    waves->_totalEnemyNum = 999;
    auto boss = std::make_shared<PlayerRoleAttributes>("1");
    boss->MaxHp = 100000;
    const std::any bossPayload = std::shared_ptr<RoleAttributes>(boss);
    events.InvokeEvent(EventConfig::EVENT_GAME_BossAppear);
    events.InvokeEvent(EventConfig::E_EQUIP_ADDNEW, std::make_shared<EquipInfoVO>(1, 111, 1));
    hud->CancelInvoke();  // the banner stays up
    engine::UISystem& ui = engine::UISystem::Get();
    int frame = 0;
    auto step = [&] {
        ++frame;
        waves->_killEnemyNum = frame % 999;
        events.InvokeEvent(EventConfig::EVENT_GAME_KILLMONSTER);
        RoleManager::PlayerRoleInfo->Gold = 1000 + frame % 90000;
        events.InvokeEvent(EventNames::OnChangeGold, 1);
        boss->Hp = 100000 - frame % 100000;
        events.InvokeEvent(EventConfig::EVENT_GAME_BossBlood, bossPayload);
        ui.UpdateCanvases(false);
    };
    for (int warm = 0; warm < 200; ++warm) step();
    const long long before = testsupport::AllocationCount();
    for (auto _ : state) step();
    Report(state, testsupport::AllocationCount() - before);
}
BENCHMARK(BM_HudBattleFrame)->Unit(benchmark::kMicrosecond);

// Budget: a frame of the spinning roll at most 20 microseconds, with no heap allocation.
void BM_SkillRollSpinFrame(benchmark::State& state) {
    if (Hud() == nullptr) {
        state.SkipWithError("the HUD did not open");
        return;
    }
    if (GameCtrl* controller = GameCtrl::Instance()) controller->SetIsPause(true);
    auto* roll = dynamic_cast<ChooseSkillUIView*>(UIManager::Instance().OpenUI(UITYPE::ChooseSkillUIView));
    if (roll == nullptr) {
        state.SkipWithError("the roll did not open");
        return;
    }
    // The reels are wound up again whenever they come to rest, so every frame spins.
    auto step = [&] {
        for (const auto& handle : roll->chooseones) {
            ChooseSkillItem* cell = handle.Get();
            if (cell != nullptr && !cell->bStart && !cell->bRevert)
                cell->AddAction(0, ChooseSkillItem::kSpinSteps, [cell] { cell->RandomName(); });
        }
        Engine::Get().Tick();
    };
    for (int warm = 0; warm < 200; ++warm) step();
    const long long before = testsupport::AllocationCount();
    for (auto _ : state) step();
    Report(state, testsupport::AllocationCount() - before);
}
BENCHMARK(BM_SkillRollSpinFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
