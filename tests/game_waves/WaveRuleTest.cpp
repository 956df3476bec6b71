// The spawn rule of the wave manager, the kill count and the level's set-up from its row.
#include <gtest/gtest.h>

#include "WavesFixture.h"
#include "model/DropManager.h"

namespace wavestest {
namespace {

TEST_F(WavesTest, BelowTheMinimumTwoMonstersComeOnTwoConsecutiveFrames) {
    StartLevel(1, 1001, 1);
    // These fields are set after the level start so that they replace the row's values. The full
    // four-second timer leaves the minimum as the only reason for the first two spawns, one a
    // frame.
    waves->_minEnemyNum = 2;
    waves->_maxEnemyNum = 3;
    waves->_enemyAppearInterval = 4.0f;
    waves->_currentInterval = 4.0f;

    Frames(1);
    EXPECT_EQ(registry.spawned.size(), 1u);
    Frames(1);
    EXPECT_EQ(registry.spawned.size(), 2u);
    // Half a second is far less than the four-second interval, so no timed spawn falls into it.
    Frames(30);  // two live, above the hero's attack: only the timer sends now
    EXPECT_EQ(registry.spawned.size(), 2u);
}

TEST_F(WavesTest, AboveTheMinimumMonstersComeEveryIntervalAlsoAtTheMaximum) {
    StartLevel(1, 1001, 2);  // row 2: min 1, max 3, 4 seconds, 7 monsters
    waves->_currentInterval = 4.0f;
    Frames(1);
    ASSERT_EQ(registry.live.size(), 1u);  // below the minimum: at once, and the timer is set

    // 4 s of scaled time at 60 frames a second, then the frame that finds the timer run out.
    for (int spawn = 0; spawn < 3; ++spawn) {
        // With one monster alive the minimum of 1 is met, so each further spawn has to wait for
        // the timer. Four seconds are 240 frames, and the two extra allow for rounding and for the
        // frame that notices the timer.
        const int frames = FramesToNextSpawn();
        EXPECT_GE(frames, 240) << spawn;
        EXPECT_LE(frames, 242) << spawn;
    }
    EXPECT_EQ(registry.live.size(), 4u);  // at the maximum and beyond, the timer still sends
}

TEST_F(WavesTest, TheTimerIsNotResetAtALevelStart) {
    StartLevel(1, 1001, 2);
    Frames(1);  // below the minimum: the first comes at once and sets the timer to 4 s
    Frames(60);
    // The value is taken before the second start for comparison: 4 s less 60 frames leaves about 3
    // s.
    const float left = waves->_currentInterval;
    ASSERT_NEAR(left, 3.0f, 0.05f);
    StartLevel(1, 1001, 3);
    EXPECT_FLOAT_EQ(waves->_currentInterval, left);
}

TEST_F(WavesTest, WhileTheLiveMonstersAreWeakerThanTheHeroTheNextComesAtOnce) {
    StartLevel(1, 1001, 2);
    heroRole->RoleAttributes->Attack = 150;
    heroRole->InitSkillIds = {"1", "2"};  // 300 against 100 a monster
    // The first monster comes because of the minimum of 1. After that the live strength of 100,
    // then 200, is still below the hero's 300, so the second and third follow on the next two
    // frames.
    Frames(3);
    EXPECT_EQ(registry.live.size(), 3u);  // the maximum bounds the fast rules
    Frames(3);
    EXPECT_EQ(registry.live.size(), 3u);
}

TEST_F(WavesTest, NothingIsSentAndNoLevelEndFoundWhileTheHeroIsDead) {
    StartLevel(1, 1001, 1);
    heroDead = true;
    Frames(600);
    EXPECT_TRUE(registry.spawned.empty());

    heroDead = false;
    // The hero is alive while the monsters are sent and killed, then dies before the next frame
    // can find the level empty. This separates the end check from the spawn check.
    SendAndKillAll();
    heroDead = true;
    Frames(120);
    EXPECT_EQ(Count("EVENT_STOP_CAMERA_BY_DISTANCE"), 0);
    EXPECT_FALSE(waves->_jiubaoShopUi);
}

TEST_F(WavesTest, SpawnsStandAtADrawnOffsetAroundTheManager) {
    waves->barracks = {engine::Vector3{-2, 0, 1}, engine::Vector3{2, 0, 3}};
    StartLevel(1, 1001, 1);
    // The drawn offset is added to this position, so z 1 becomes 11 and z 3 becomes 13. Either
    // point and either role is accepted because the draws aren't scripted here.
    waves->GetTransform()->SetPosition(engine::Vector3{0, 0, 10});
    Frames(1);
    ASSERT_EQ(registry.spawned.size(), 1u);
    const engine::Vector3 at = registry.spawned[0].position;
    EXPECT_TRUE((at == engine::Vector3{-2, 0, 11}) || (at == engine::Vector3{2, 0, 13}));
    EXPECT_TRUE(registry.spawned[0].roleId == "101" || registry.spawned[0].roleId == "106");
}

TEST_F(WavesTest, TheLevelSendsExactlyItsMonstersByRole) {
    StartLevel(1, 1001, 1);  // "101,2;106,1"
    SendAndKillAll();
    // Counting by role leaves the drawn order of the spawns out of the comparison.
    std::map<std::string, int> byRole;
    for (const FakeMonster& monster : registry.spawned) ++byRole[monster.roleId];
    EXPECT_EQ(byRole, (std::map<std::string, int>{{"101", 2}, {"106", 1}}));
}

TEST_F(WavesTest, EveryLevelStartAsksToFillTheBattlesPoolsForItsMonstersAndItsCrowd) {
    StartLevel(1, 1001, 1);  // "101,2;106,1", at most 3 at once
    StartLevel(1, 1001, 2);  // "101,4;106,3", at most 3 at once
    // One request is expected for each level start. Its list repeats a role once for each monster
    // of the row, and its number is the row's maximum alive at once.
    ASSERT_EQ(registry.prefills.size(), 2u);
    EXPECT_EQ(registry.prefills[0].first, (std::vector<std::string>{"101", "101", "106"}));
    EXPECT_EQ(registry.prefills[0].second, 3);
    EXPECT_EQ(registry.prefills[1].first,
              (std::vector<std::string>{"101", "101", "101", "101", "106", "106", "106"}));
    EXPECT_EQ(registry.prefills[1].second, 3);
}

TEST_F(WavesTest, KillsAreNeverCountedBeyondTheLevelsTotal) {
    StartLevel(1, 1001, 1);
    ASSERT_EQ(waves->GetTotalEnemyNum(), 3);
    // The count stops at 3, yet the event is raised for each of the five calls, so listeners can't
    // take the number of events as the number of kills.
    for (int i = 0; i < 5; ++i) waves->AddKillEnemyNum(1);
    EXPECT_EQ(waves->GetKillEnemyNum(), 3);
    EXPECT_EQ(Count("EVENT_GAME_KILLMONSTER"), 5);
    // A single large step must not overshoot the total either.
    waves->AddKillEnemyNum(7);
    EXPECT_EQ(waves->GetKillEnemyNum(), 3);
}

TEST_F(WavesTest, NightRowsAreSixToTenTwentyOneToTwentyFiveAndThirtySixToForty) {
    // Each night block is tested on both sides of its edges. The pattern doesn't carry on past row
    // 40, so 41 is day.
    const std::map<int, bool> cases = {{5, false},  {6, true},  {10, true}, {11, false},
                                       {20, false}, {21, true}, {25, true}, {26, false},
                                       {35, false}, {36, true}, {40, true}, {41, false}};
    for (const auto& [row, night] : cases) {
        // The row can be set without starting a level because IsNightMap works from MapLevelId
        // when it is called.
        waves->MapLevelId = row;
        EXPECT_EQ(waves->IsNightMap(), night) << row;
    }
}

TEST_F(WavesTest, TheLevelsRowSetsTheMonsterHitPointRatioTheMonstersAreBuiltWith) {
    StartLevel(1, 1001, 2);  // ratio 1.08
    // The first pair of brackets fetches the hook and the second calls it, so the ratio is read
    // anew after each level start.
    EXPECT_FLOAT_EQ(ModelHooks::MonsterBloodRation()(), 1.08f);
    StartLevel(1, 1002, 1);  // row 6: 1.38
    EXPECT_FLOAT_EQ(ModelHooks::MonsterBloodRation()(), 1.38f);
}

TEST_F(WavesTest, TheDropQuotasComeFromTheRowBeingPlayed) {
    StartLevel(1, 1002, 1);  // row 6, level 1 of the second chapter
    // The level number is 1 but the row's id is 6, so a lookup by level number would fetch the
    // wrong quotas.
    ASSERT_EQ(waves->MapLevelId, 6);
    const auto& drops = DataManager::Instance().DropManager;
    ASSERT_TRUE(drops && drops->dropMonsterRewardVo);
    EXPECT_EQ(drops->dropMonsterRewardVo->MapCfgData->ID, 6);
    EXPECT_EQ(drops->dropMonsterRewardVo->GetDropResourceVo->MaxGoldNum, 40);  // row 1 would give 20
    EXPECT_EQ(drops->dropMonsterRewardVo->GetDropResourceVo->MaxMonsterNum, 9);
}

TEST_F(WavesTest, AResetClearsTheRegistryAndMovesTheManagerToTheOrigin) {
    StartLevel(1, 1001, 1);
    waves->GetTransform()->SetPosition(engine::Vector3{1, 2, 30});
    // The count is compared with its value just before the reset, since setting up the level may
    // already have cleared the registry.
    const int before = registry.removeAllCalls;
    waves->Reset();
    EXPECT_EQ(registry.removeAllCalls, before + 1);
    EXPECT_EQ(waves->GetTransform()->GetPosition(), engine::Vector3{});
}

TEST_F(WavesTest, AMissingRowKeepsThePreviousLevelsValues) {
    StartLevel(1, 1001, 2);
    // Earlier messages are dropped so that the one found below can only come from this reset.
    errors->Clear();
    waves->MapId = 9;
    waves->Reset();
    EXPECT_TRUE(errors->Contains("地图id没有配置9"));
    EXPECT_EQ(waves->MapLevelId, 2);
    EXPECT_EQ(waves->GetTotalEnemyNum(), 7);
}

// These tests bring their own level rows. The rows must be installed first, then read by the data
// manager's Init, and only then can a level start from them.
class HandMadeRows : public WavesTest {};

// Each row below must give its cells in this order. Cells that contain commas, such as the monster
// list, are quoted so that they stay one column.
constexpr const char* kHeader =
    "ID,ThemeId,PreThemeNum,ThemeName,BossId,LevelNum,LevelType,Monster,EnemyMinNum,EnemyMaxNum,"
    "EnemyAppearInterval,LevelPrefabId,DropWalletNum,DropBloodNum,MonsterBloodRatio,ChooseSkill\n";

// Only a plain 2 makes a boss level, so "2;3" is played as an ordinary one. Row 3 is there so that
// level 2 isn't the chapter's last and the bartender can still come.
TEST_F(HandMadeRows, ABossTypeWithASecondPartBringsNoBoss) {
    UseLevelRows(std::string(kHeader) +
                 "1,1,0,Vale,1001,1,1,\"101,1\",1,3,4,\"101,102,103,104,105\",4,1,1,\"5,10\"\n"
                 "2,1,0,Vale,1001,2,\"2;3\",\"101,1\",1,3,4,\"101,102,103,104,105\",4,1,1,\"5,10\"\n"
                 "3,1,0,Vale,1001,3,2,\"101,1\",1,3,4,\"101,102,103,104,105\",4,1,1,\"5,10\"\n");
    DataManager::Instance().Init();
    StartLevel(1, 1001, 2);
    EXPECT_FALSE(waves->_isCreateBoss);
    SendAndKillAll();
    Frames(60);
    EXPECT_EQ(Count("EVENT_GAME_BossAppear"), 0);
    EXPECT_EQ(Count("stop_camera"), 0);
    EXPECT_EQ(Count("EVENT_STOP_CAMERA_BY_DISTANCE"), 1);  // cleared at once: the bartender
}

TEST_F(HandMadeRows, ANegativeRatioReadsAsZeroAndABadMonsterPartIsSkipped) {
    UseLevelRows(std::string(kHeader) +
                 "1,1,0,Vale,1001,1,1,\"101,2;x;106,1;\",-1,3,4,\"101,102,103,104,105\",4,1,-0.5,\"5,10\"\n");
    DataManager::Instance().Init();
    errors->Clear();
    StartLevel(1, 1001, 1);
    // The row's -0.5 is raised to 0, as is its minimum of -1 below.
    EXPECT_FLOAT_EQ(waves->MonsterBloodRation, 0.0f);
    EXPECT_EQ(waves->_minEnemyNum, 0);
    // The good parts on both sides of the bad one still count: 2 + 1 = 3.
    EXPECT_EQ(waves->GetTotalEnemyNum(), 3);
    EXPECT_TRUE(errors->Contains("地图id:1的Monster配置格式错误"));
}

TEST_F(HandMadeRows, ABossLevelBeforeTheChaptersEndStopsForTheBossThenRunsOnToTheBartender) {
    // The second row keeps the boss level from being the chapter's last, which would end the
    // chapter instead of bringing the bartender.
    UseLevelRows(std::string(kHeader) +
                 "1,1,0,Vale,1001,1,2,\"101,1\",1,3,4,\"101,102,103,104,105\",4,1,1,\"5,10\"\n"
                 "2,1,0,Vale,1001,2,1,\"101,1\",1,3,4,\"101,102,103,104,105\",4,1,1,\"5,10\"\n");
    DataManager::Instance().Init();
    StartLevel(1, 1001, 1);
    SendAndKillAll();
    Frames(2);  // the entrance, then the boss
    ASSERT_EQ(Count("EVENT_GAME_BossAppear"), 1);
    ASSERT_TRUE(rigFollow->IsStop());
    registry.live.clear();  // the boss dies and leaves the registry
    // Forty frames cover the frame that finds the level empty and the 36 frames of the bartender's
    // delay.
    Frames(40);
    ASSERT_EQ(Count("EVENT_STOP_CAMERA_BY_DISTANCE"), 1);
    EXPECT_FALSE(rigFollow->IsStop());  // on to the bartender
    const float start = rigFollow->moveDistance;
    // 400 steps of 0.02 s give the rig eight seconds to reach its new end.
    for (int i = 0; i < 400; ++i) rigFollow->CameraFixedUpdate();
    EXPECT_TRUE(rigFollow->IsStop());
    EXPECT_FLOAT_EQ(rigFollow->moveDistance, rigFollow->EndDistance);
    // This rules out a rig that passes the checks above by never having moved.
    EXPECT_GT(rigFollow->moveDistance, start);
}

}  // namespace
}  // namespace wavestest
