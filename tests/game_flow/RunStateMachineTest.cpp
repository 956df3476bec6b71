// The run controller: the order of a run's start, frame and end, revive and the return
// to the menu, bad payloads, stamina, theme unlocking and the music on its own source.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Boundary.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/EventManager.h"
#include "framework/save/PlayerData.h"
#include "game/GameCtrl.h"
#include "game/GameManager.h"
#include "game/MapManager.h"
#include "RunFixture.h"
#include "tests/support/AssertRecorder.h"

namespace {

using runtest::CallLog;
using Calls = std::vector<std::string>;

class RunStateMachine : public runtest::RunTest {};

// A program that left the combat layer uninstalled runs without a hero: every door it
// reaches says so by name, once per world, and fails the debug check each time.
TEST_F(RunStateMachine, DoorsNobodyInstalledAreReportedByNameOnce) {
    GameHooks::Clear();
    engine::LogCapture log;
    testsupport::AssertRecorder uninstalled;

    Raise(GameState::Game);
    Frames(2);

    for (const char* door :
         {"GameHooks.PlayerShowSelf", "GameHooks.PlayerReset", "GameHooks.ObtainPlayerCtrl",
          "GameHooks.PlayerCtrlInit", "GameHooks.PlayerUpdate", "GameHooks.PlayerCtrlUpdate",
          "GameHooks.PlayerFixedUpdate"}) {
        SCOPED_TRACE(door);
        EXPECT_TRUE(engine::WasReportedUninstalled(door));
    }
    int updateReports = 0;
    for (const engine::LogRecord& record : log.Records()) {
        if (record.message.find("GameHooks.PlayerUpdate: nothing is installed") != std::string::npos)
            ++updateReports;
    }
    EXPECT_EQ(updateReports, 1);               // two frames, one line
    EXPECT_GE(uninstalled.Failures(), 2 + 5);  // every call fails the check
    EXPECT_EQ(controller->gState, GameState::Game);
}

TEST_F(RunStateMachine, StartsInLoadingOnceItsStartHasRun) {
    EXPECT_EQ(controller->gState, GameState::Loading);
}

TEST_F(RunStateMachine, AGameEntryStartsTheRunInOrder) {
    Raise(GameState::Game);
    EXPECT_EQ(controller->gState, GameState::Game);
    EXPECT_EQ(CallLog(), (Calls{"PlayerShowSelf true", "MapCtrl.Init", "EVENT_CAMERA_RESET", "game_init",
                                "MapManager.Reset", "OnRefreshStrengthValue", "PlayerReset", "game_start",
                                "ObtainPlayerCtrl", "PlayerCtrlInit"}));
    EXPECT_FALSE(controller->IsPause());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(GameManager::Instance().levelProcess, 0.0f);
}

TEST_F(RunStateMachine, EachFrameOfARunCallsTheHeroControllerFloorAndWavesInOrder) {
    Raise(GameState::Game);
    CallLog().clear();
    Frames(1);
    Calls frame;
    for (const std::string& call : CallLog()) {
        if (call.rfind("CameraFixedUpdate", 0) != 0) frame.push_back(call);
    }
    EXPECT_EQ(frame, (Calls{"PlayerUpdate", "PlayerCtrlUpdate", "MapCtrl.OnUpdate", "PlayerFixedUpdate",
                            "MapManager.EnemyMapUpdate"}));
}

TEST_F(RunStateMachine, EachFixedStepMovesEveryRigInOrder) {
    Raise(GameState::Game);
    CallLog().clear();
    Frames(1);  // 1/60 s owes no fixed step yet or one; count the pairs
    Frames(5);
    Calls rigs;
    for (const std::string& call : CallLog()) {
        if (call.rfind("CameraFixedUpdate", 0) == 0) rigs.push_back(call);
    }
    ASSERT_FALSE(rigs.empty());
    ASSERT_EQ(rigs.size() % 2, 0u);
    for (size_t i = 0; i < rigs.size(); i += 2) {
        EXPECT_EQ(rigs[i], "CameraFixedUpdate RigA");
        EXPECT_EQ(rigs[i + 1], "CameraFixedUpdate RigB");
    }
}

TEST_F(RunStateMachine, NothingRunsWhilePausedOrOutsideTheGameState) {
    Frames(3);  // Loading
    EXPECT_TRUE(CallLog().empty());
    Raise(GameState::Game);
    controller->SetIsPause(true);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    CallLog().clear();
    Frames(3);
    EXPECT_TRUE(CallLog().empty());
    controller->SetIsPause(false);
    Frames(1);
    EXPECT_FALSE(CallLog().empty());
}

TEST_F(RunStateMachine, APayloadThatIsNotAStateIsRefusedAtTheRaise) {
    engine::LogCapture capture;
    testsupport::AssertRecorder checks;
    Raise(GameState::Game);
    EventManager::Instance().InvokeEvent("OnRefreshGameState", 3);
    EventManager::Instance().InvokeEvent("OnRefreshGameState");
    EXPECT_EQ(controller->gState, GameState::Game);
    int refused = 0;
    for (const engine::LogRecord& record : capture.Records()) {
        if (record.level == engine::LogLevel::Error &&
            record.message.find("\"OnRefreshGameState\" carries") != std::string::npos) {
            ++refused;
        }
    }
    EXPECT_EQ(refused, 2);
    EXPECT_EQ(checks.Failures(), 2);
}

TEST_F(RunStateMachine, TheListenerItselfIgnoresAPayloadThatIsNotAState) {
    engine::LogCapture capture;
    Raise(GameState::Game);
    controller->OnRefresGameState(std::any(3));
    controller->OnRefresGameState(std::any());
    EXPECT_EQ(controller->gState, GameState::Game);
    int refused = 0;
    for (const engine::LogRecord& record : capture.Records()) {
        if (record.level == engine::LogLevel::Error &&
            record.message.find("where a GameState belongs") != std::string::npos) {
            ++refused;
        }
    }
    EXPECT_EQ(refused, 2);
}

TEST_F(RunStateMachine, TheFloorIsBuiltOnTheFirstRunAndAfterEachReturnToTheMenu) {
    auto builds = [] { return std::count(CallLog().begin(), CallLog().end(), "MapCtrl.Init"); };
    Raise(GameState::Game);
    Raise(GameState::ReviveGame);
    Raise(GameState::End);
    Raise(GameState::Game);
    EXPECT_EQ(builds(), 1);
    controller->ClearGame();
    Raise(GameState::PrepareGame);
    Raise(GameState::Game);
    EXPECT_EQ(builds(), 2);
}

TEST_F(RunStateMachine, AnEndAfterAPassedLevelLogsTheWinAndClearsTheBulletsAndMonstersLast) {
    Raise(GameState::Game);
    MapManager::Instance()->MapLevelId = 7;
    GameManager::Instance().levelProcess = 1.0f;
    CallLog().clear();
    Raise(GameState::End);
    EXPECT_EQ(CallLog(), (Calls{"PlayerCtrlEndGame keep", "PlayerReset", "LogByFlurry Level_Succeed 7",
                                "ClearAllBullet", "RemoveAllEnemy"}));
    EXPECT_EQ(controller->gState, GameState::End);
}

TEST_F(RunStateMachine, AnEndAfterADeathClearsThePlayerControllerAndLogsNoWin) {
    Raise(GameState::Game);
    heroHp = 0;
    CallLog().clear();
    Raise(GameState::End);
    // The monsters still alive at a death go back to their pool too.
    EXPECT_EQ(CallLog(),
              (Calls{"PlayerCtrlEndGame clear", "PlayerReset", "ClearAllBullet", "RemoveAllEnemy"}));
}

TEST_F(RunStateMachine, ReviveReturnsToGameWithoutRaisingAState) {
    Raise(GameState::Game);
    controller->SetIsPause(true);
    CallLog().clear();
    Raise(GameState::ReviveGame);
    EXPECT_EQ(CallLog(), (Calls{"RevivePlayer", "start_camera"}));
    EXPECT_EQ(controller->gState, GameState::Game);
    EXPECT_FALSE(controller->IsPause());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(RunStateMachine, ReturningHomeFromThePauseScreenLiftsThePause) {
    Raise(GameState::Game);
    controller->SetIsPause(true);
    controller->EndGame();
    CallLog().clear();
    controller->ClearGame();
    Raise(GameState::PrepareGame);
    EXPECT_EQ(CallLog(), (Calls{"MapCtrl.Reset", "PlayerCtrlClearAll"}));
    EXPECT_FALSE(controller->IsPause());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(GameCtrl::isInitComplete);
    EXPECT_EQ(MapManager::Instance()->MapId, 1);
}

TEST_F(RunStateMachine, ItemsGainedAreThoseOfTheCurrentRunOnly) {
    Raise(GameState::Game);
    controller->AddGetNewEquipInBattle(11);
    Raise(GameState::End);
    Raise(GameState::Game);
    controller->AddGetNewEquipInBattle(12);
    controller->AddGetNewEquipInBattle(13);
    EXPECT_EQ(controller->GetNewEquipInBattle, (std::vector<int64_t>{12, 13}));
}

TEST_F(RunStateMachine, EveryRunSpendsFiveStaminaWithNoLowerBound) {
    EXPECT_EQ(GameCtrl::StrengthValue(), 20);
    for (int run = 0; run < 4; ++run) {
        Raise(GameState::Game);
        Raise(GameState::End);
    }
    EXPECT_EQ(GameCtrl::StrengthValue(), 0);
    Raise(GameState::Game);
    EXPECT_EQ(controller->gState, GameState::Game);
    EXPECT_EQ(GameCtrl::StrengthValue(), -5);
}

TEST_F(RunStateMachine, StaminaRegeneratesOnlyThroughItsCountDown) {
    GameCtrl::SetStrengthValue(18);
    Raise(GameState::PrepareGame);
    // Each call gathers the last frame's delta, 1/60 s: a minute brings one point.
    for (int step = 0; step < 3601; ++step) controller->StrengthCountDown();
    EXPECT_EQ(GameCtrl::StrengthValue(), 19);
    GameCtrl::SetStrengthValue(20);
    controller->StrengthTimer = 0.0f;
    controller->StrengthCountDown();
    EXPECT_EQ(controller->StrengthTimer, 0.0f);  // full: nothing gathers
}

struct UnlockRow {
    int currentTheme;
    int currentMaxTheme;
    int heroHp;
    int expectedMax;
    int expectedCurrent;
};

class ThemeUnlock : public runtest::RunTest, public ::testing::WithParamInterface<UnlockRow> {};

// The level table: theme 2 needs theme 1, theme 3 needs theme 2, and there is no theme 4.
TEST_P(ThemeUnlock, AWonChapterOfTheHighestThemeUnlocksTheNext) {
    const UnlockRow row = GetParam();
    GameCtrl::SetCurrentTheme(row.currentTheme);
    GameCtrl::SetcurrentMaxTheme(row.currentMaxTheme);
    Raise(GameState::Game);
    heroHp = row.heroHp;
    Raise(GameState::End);
    EXPECT_EQ(GameCtrl::currentMaxTheme(), row.expectedMax);
    EXPECT_EQ(GameCtrl::CurrentTheme(), row.expectedCurrent);
    EXPECT_EQ(engine::Prefs::GetInt("currentMaxTheme", 0), row.expectedMax);
}

INSTANTIATE_TEST_SUITE_P(Chapters, ThemeUnlock,
                         ::testing::Values(UnlockRow{1, 1, 50, 2, 2},   // highest theme won: next unlocks
                                           UnlockRow{1, 2, 50, 2, 1},   // below the highest: nothing
                                           UnlockRow{3, 3, 50, 3, 3},   // last theme: nothing to unlock
                                           UnlockRow{1, 1, 0, 1, 1}));  // a death: never

TEST_F(RunStateMachine, MusicPlaysOnTheGameScenesOwnSourceFromRunStartToEnd) {
    // Another source found first by a type search must not carry the music.
    engine::GameObject::Create("Other")->AddComponent<engine::AudioSource>();
    Raise(GameState::Game);
    EXPECT_TRUE(Music()->IsPlaying());
    EventManager::Instance().InvokeEvent("EVENT_GAME_PLAYERDEAD");
    EXPECT_FALSE(Music()->IsPlaying());
    Raise(GameState::ReviveGame);
    EXPECT_TRUE(Music()->IsPlaying());
    Raise(GameState::End);
    EXPECT_FALSE(Music()->IsPlaying());
}

TEST_F(RunStateMachine, WithTheSoundSwitchOffNeitherARunNorAReviveStartsTheMusic) {
    PlayerData::SetInt("KEY_AUDIO", 0);
    Raise(GameState::Game);
    EXPECT_FALSE(Music()->IsPlaying());
    Raise(GameState::ReviveGame);
    EXPECT_FALSE(Music()->IsPlaying());
    PlayerData::SetInt("KEY_AUDIO", 1);
    EventManager::Instance().InvokeEvent("EVENT_Audio", true);
    EXPECT_TRUE(Music()->IsPlaying());
}

class RunBookkeeping : public runtest::RunTest {};

TEST_F(RunBookkeeping, QuitTimeIsStoredAsTheLocalClocksTicks) {
    const int64_t before = GameManager::NowTicks();
    GameManager::Instance().SetQuitGame();
    const int64_t stored = std::stoll(PlayerData::GetString("key_OfflineTime"));
    EXPECT_GE(stored, before);
    EXPECT_LE(stored - before, 10LL * 10000000LL);
    EXPECT_EQ(GameManager::Instance().GetQuitGameTime(), std::to_string(stored));
}

TEST_F(RunBookkeeping, FailTimesStaysAnInteger) {
    PlayerData::SetInt("FailTimes", 4);
    Raise(GameState::Game);
    Raise(GameState::End);
    EXPECT_EQ(PlayerData::GetInt("FailTimes", -1), 4);
    EXPECT_EQ(GameManager::Instance().GetFailTimes(), 4);
}

}  // namespace
