// Whole runs played by the autopilot from the main menu, through the screens and the move
// stick only: how far chapter 1 goes with the starting equipment, a strong hero clearing
// the chapter and its boss, the run's end as the game controller makes it with nothing of
// the run left in the world, and the same seed giving the same run in one process or in two.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/headless/AutopilotRuns.h"
#include "combat/BulletFacory.h"
#include "combat/Player.h"
#include "combat/SpriteManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/WorldCounts.h"
#include "engine/tween/TweenManager.h"
#include "framework/DataManager.h"
#include "framework/TimerManager.h"
#include "game/GameCtrl.h"
#include "model/DropManager.h"
#include "model/EquipManager.h"
#include "model/RoleManager.h"

namespace {

using autopilot::PilotPhase;
using autopilot::RunEnd;

HeadlessOptions Options() {
    HeadlessOptions options;
    options.quiet = true;
    options.autopilot = true;
    options.framesGiven = true;
    options.frames = 20000;
    return options;
}

// What a run may leave behind in the world, counted at the main menu.
struct Leftovers {
    size_t activeObjects = 0;
    size_t routines = 0;
    size_t delayedCalls = 0;
    int tweens = 0;
    int timers = 0;
    size_t bullets = 0;
    size_t monsters = 0;
    size_t pickups = 0;

    static Leftovers Count() {
        Leftovers now;
        now.activeObjects = engine::ActiveObjectCount();
        now.routines = engine::RoutineCount();
        now.delayedCalls = engine::DelayedCallCount();
        if (const auto* tweens = engine::TweenManager::Find()) now.tweens = tweens->ActiveCount();
        if (const auto* timers = engine::Object::FindObjectOfType<Timer::TimerManager>())
            now.timers = timers->RunningCount();
        now.bullets = BulletFacory::Instance()._list.size();
        if (const auto* registry = engine::Object::FindObjectOfType<SpriteManager>())
            now.monsters = registry->enemyList.size();
        if (const auto drops = DataManager::Instance().DropManager) now.pickups = drops->DropGoodsList.size();
        return now;
    }
    bool operator==(const Leftovers&) const = default;
};

void PrintTo(const Leftovers& c, std::ostream* out) {
    *out << "{active objects " << c.activeObjects << ", routines " << c.routines << ", delayed calls "
         << c.delayedCalls << ", tweens " << c.tweens << ", timers " << c.timers << ", bullets " << c.bullets
         << ", monsters " << c.monsters << ", pickups " << c.pickups << "}";
}

// Frames of `run` until `done` holds or the run is over; `each` runs after every frame.
bool PlayUntil(AutopilotRun& run, const std::function<bool()>& done, const std::function<void()>& each = {}) {
    while (!run.IsDone()) {
        if (done()) return true;
        run.Frame();
        if (each) each();
    }
    return done();
}

GameCtrl* Controller() {
    return engine::Object::FindObjectOfType<GameCtrl>();
}

// A deadly hit once the hero has fought for a while (again after a revive): the runs about
// the run's end need not wait for a death, which the pilot mostly dodges.
class DeadlyHits {
public:
    void Step(const AutopilotRun& run) {
        Player* hero = Player::Instance();
        if (run.Pilot().Phase() != PilotPhase::Battle || hero == nullptr || !hero->RoleInfo ||
            hero->GetIsDead()) {
            m_frames = 0;
            return;
        }
        if (++m_frames < kFightFrames) return;
        hero->AddPlayerHp(-10 * hero->RoleInfo->RoleAttributes->MaxHp);
        m_frames = 0;
    }

private:
    static constexpr int kFightFrames = 5 * 60;
    int m_frames = 0;
};

TEST(AutopilotRun, ChapterOneWithTheStartingEquipmentReachesItsThirdLevelForMostSeeds) {
    constexpr std::array<uint64_t, 5> kSeeds = {1, 2, 3, 4, 5};
    constexpr int kFramesPerSeed = 3000;  // about 50 seconds of play
    int reached = 0;
    std::string levels;
    for (uint64_t seed : kSeeds) {
        HeadlessOptions options = Options();
        options.frames = kFramesPerSeed;
        AutopilotRun run(options, seed);
        ASSERT_TRUE(run.Started());
        PlayUntil(run, [&] { return run.Record().level >= 3; });
        const autopilot::RunRecord record = run.Record();
        EXPECT_EQ(record.bossId, 1001);
        EXPECT_NE(record.end, RunEnd::Stuck) << "seed " << seed;
        if (record.level >= 3) ++reached;
        levels += " " + std::to_string(record.level);
    }
    EXPECT_GT(reached, static_cast<int>(kSeeds.size()) / 2) << "levels reached:" << levels;
}

TEST(AutopilotRun, AHeroInTheBestEquipmentClearsTheChapterAndItsBoss) {
    AutopilotRun run(Options(), 1);
    ASSERT_TRUE(run.Started());
    ASSERT_TRUE(PlayUntil(run, [&] { return run.Pilot().Phase() == PilotPhase::Menu; }));
    // The best item of each slot, worn before the start button is pressed.
    for (int32_t configId : {114, 234, 324, 434}) {
        const auto item = DataManager::Instance().EquipManager->AddEquip(configId);
        ASSERT_NE(item, nullptr) << configId;
        DataManager::Instance().EquipManager->PutOnEquip(item->Id);
    }
    const int goldBefore = RoleManager::PlayerRoleInfo->Gold;
    const autopilot::RunRecord record = run.Play();
    EXPECT_EQ(record.end, RunEnd::Cleared);
    EXPECT_EQ(record.level, 5);
    EXPECT_EQ(record.levelsCleared, 5);
    EXPECT_EQ(record.revives, 0);
    EXPECT_GE(record.kills, 32);  // the five levels' monsters and the boss
    EXPECT_GE(record.gold, 300);  // the boss's reward among it
    EXPECT_EQ(RoleManager::PlayerRoleInfo->Gold, goldBefore + record.gold);
    EXPECT_EQ(Controller()->gState, GameState::PrepareGame);
}

// Both answers to the revive offer: the run ends through End on the result screen, its gold
// is credited once, and the menu is back with the world as it was before the start.
class AutopilotRunEnd : public ::testing::TestWithParam<bool> {
protected:
    static constexpr int kSettleFrames = 4 * 60;  // the last sounds and tweens of the screens end
};

TEST_P(AutopilotRunEnd, EndsInTheControllersResultWithNothingOfTheRunLeftOver) {
    const bool video = GetParam();
    HeadlessOptions options = Options();
    options.reviveByVideo = video;
    AutopilotRun run(options, 3);
    ASSERT_TRUE(run.Started());
    // A first run makes what the world keeps for good (pools, singletons, cached screens);
    // what stands at the menu a while after it is what every later run must leave.
    DeadlyHits hits;
    const auto settleAtHome = [&run] {
        for (int frame = 0; frame < kSettleFrames; ++frame) run.Frame();
    };
    ASSERT_TRUE(PlayUntil(
        run, [&] { return run.Pilot().IsDone(); }, [&] { hits.Step(run); }));
    settleAtHome();
    const Leftovers before = Leftovers::Count();

    run.StartAnotherRun(4);
    const int goldBefore = RoleManager::PlayerRoleInfo->Gold;
    std::vector<GameState> states;
    ASSERT_TRUE(PlayUntil(
        run, [&] { return run.Pilot().IsDone(); },
        [&] {
            hits.Step(run);
            const GameState state = Controller()->gState;
            if (states.empty() || states.back() != state) states.push_back(state);
        }));
    const autopilot::RunRecord record = run.Record();
    EXPECT_EQ(record.end, RunEnd::Died);
    EXPECT_EQ(record.revives, video ? 1 : 0);
    // A revive goes back to Game within the frame: no state of its own shows between frames.
    const std::vector<GameState> expected = {GameState::PrepareGame, GameState::Game, GameState::End,
                                             GameState::PrepareGame};
    EXPECT_EQ(states, expected);
    EXPECT_EQ(record.gold, static_cast<int>(Controller()->getGold));
    EXPECT_EQ(RoleManager::PlayerRoleInfo->Gold, goldBefore + record.gold);  // credited once
    settleAtHome();
    EXPECT_EQ(Leftovers::Count(), before);
}

INSTANTIATE_TEST_SUITE_P(Revive, AutopilotRunEnd, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "ByVideo" : "Declined"; });

// The runner's lines for `seeds` as one process prints them.
std::vector<std::string> RunnerLines(uint64_t seed, int runs, int frames) {
    const std::string command = std::string(HEADLESS_RUNNER_PATH) + " --autopilot --quiet --seed " +
                                std::to_string(seed) + " --runs " + std::to_string(runs) + " --frames " +
                                std::to_string(frames);
    std::vector<std::string> lines;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return lines;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) lines.emplace_back(buffer.data());
    ::pclose(pipe);
    return lines;
}

TEST(AutopilotRun, TwoRunsInOneProcessPrintWhatTwoFreshProcessesPrint) {
    constexpr int kFrames = 2400;  // into the second level
    const std::vector<std::string> together = RunnerLines(7, 2, kFrames);
    const std::vector<std::string> first = RunnerLines(7, 1, kFrames);
    const std::vector<std::string> second = RunnerLines(8, 1, kFrames);
    ASSERT_EQ(together.size(), 3u);  // two runs and the summary
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(together[0], first[0]);
    EXPECT_EQ(together[1], second[0]);
    EXPECT_NE(first[0], second[0]);  // the seed makes a difference
    EXPECT_NE(first[0].find("\"seed\":7"), std::string::npos);
}

}  // namespace
