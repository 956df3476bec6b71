// What the wave manager does once a level's monsters are gone: the boss entrance on a
// boss level, the chapter's end, or the bartender ahead of the view with the rig's stop.
#include <gtest/gtest.h>

#include "WavesFixture.h"
#include "game/GameManager.h"
#include "game/JiubaoShopUI.h"

namespace wavestest {
namespace {

TEST_F(WavesTest, TheBossComesDownAtItsOwnPointWhileTheLevelsMonstersComeAtTheBarracks) {
    // With one offset in each list the draw has a single outcome. Offsets are added to the
    // manager's position, so with the manager at z 20 the monsters stand at 20 + 3 = 23 and the
    // boss at 20 - 10 = 10.
    waves->barracks = {engine::Vector3{2, 0, 3}};
    waves->bossBarracks = {engine::Vector3{0, 0, -10}};
    StartLevel(1, 1001, 5);
    // The manager is moved after the level start because a reset puts it back at the origin.
    waves->GetTransform()->SetPosition(engine::Vector3{0, 0, 20});
    SendAndKillAll();
    ASSERT_FALSE(registry.spawned.empty());
    for (const FakeMonster& monster : registry.spawned)
        EXPECT_EQ(monster.position, (engine::Vector3{2, 0, 23}));
    registry.spawned.clear();

    Frames(2);  // the entrance, then the boss
    ASSERT_EQ(registry.spawned.size(), 1u);
    EXPECT_EQ(registry.spawned[0].roleId, "1001");
    EXPECT_EQ(registry.spawned[0].position, (engine::Vector3{0, 0, 10}));
}

TEST_F(WavesTest, ABossLevelRaisesTheEntranceOnceHidesObstaclesAndSendsTheBossOnALaterFrame) {
    StartLevel(1, 1001, 5);  // "2": the chapter's boss 1001
    ASSERT_TRUE(waves->_isCreateBoss);
    SendAndKillAll();
    ASSERT_EQ(waves->_needEnemyNum, 0);
    registry.spawned.clear();
    events.clear();

    // The order matters as well as the events: the camera stops first, then the boss is announced.
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"stop_camera", "EVENT_GAME_BossAppear"}));
    EXPECT_TRUE(registry.spawned.empty());  // the boss comes by the spawn rule, not with the entrance
    // An empty list would let the loops below pass without checking anything.
    ASSERT_FALSE(ChunkParts("Wall").empty());
    for (engine::Transform* wall : ChunkParts("Wall")) EXPECT_FALSE(wall->GetGameObject()->IsActiveSelf());
    for (engine::Transform* tree : ChunkParts("Tree")) EXPECT_FALSE(tree->GetGameObject()->IsActiveSelf());

    Frames(1);
    ASSERT_EQ(registry.spawned.size(), 1u);
    EXPECT_EQ(registry.spawned[0].roleId, "1001");
    // While the boss lives, the registry isn't empty and the entrance must not be raised again.
    Frames(30);
    EXPECT_EQ(Count("EVENT_GAME_BossAppear"), 1);
    EXPECT_EQ(Count("stop_camera"), 1);

    registry.Kill();
    Frames(1);
    EXPECT_EQ(GameManager::Instance().levelProcess, 1.0f);
    EXPECT_EQ(Count("OnRefreshGameState"), 1);  // the chapter's last level: End
}

TEST_F(WavesTest, TheLevelIsClearedOnlyOnceItsLastMonsterLeftTheRegistry) {
    StartLevel(1, 1001, 1);
    GameManager::Instance().levelProcess = 0.0f;
    // The bound of 2000 frames makes a spawn rule that stalls fail the test instead of hanging it.
    for (int i = 0; i < 2000 && waves->_needEnemyNum > 0; ++i) Frames(1);
    ASSERT_FALSE(registry.live.empty());
    Frames(120);
    EXPECT_EQ(GameManager::Instance().levelProcess, 0.0f);
    // The list is emptied directly, with no kill counted, so it is the empty registry that ends
    // the level and not the kill total.
    registry.live.clear();
    Frames(1);
    EXPECT_EQ(GameManager::Instance().levelProcess, 1.0f);
}

TEST_F(WavesTest, OutsideTheGameStateNoLevelEndIsFound) {
    StartLevel(1, 1001, 1);
    controller->gState = GameState::End;
    SendAndKillAll();
    // Two seconds are well past the bartender's 0.6 s delay, so his absence isn't just lateness.
    Frames(120);
    EXPECT_FALSE(waves->_jiubaoShopUi);
    EXPECT_EQ(Count("EVENT_STOP_CAMERA_BY_DISTANCE"), 0);
}

TEST_F(WavesTest, TheBartenderStandsAheadOfTheViewAndTheRigStopsBeforeHimOnce) {
    StartLevel(1, 1001, 1);
    // Starting from 100 shows that the stop distance is added to where the rig is: 100 + 21.5 =
    // 121.5.
    rigFollow->MapMoveSelf(100.0f);
    SendAndKillAll();
    Frames(1);  // the frame that finds the level empty
    ASSERT_TRUE(waves->_jiubaoShopUi);
    JiubaoShopUI* building = waves->_jiubaoShopUi.Get();
    // The building is made at once but stays hidden until the delay has run out.
    EXPECT_FALSE(building->IsShown());
    EXPECT_EQ(building->GetTransform()->GetParent(), floor->mapObj->GetTransform());

    Frames(36);  // 0.6 s and one frame
    ASSERT_TRUE(building->IsShown());
    const engine::Vector3 at = building->GetTransform()->GetPosition();
    const float farZ = CameraAdjust::Instance.Get()->RightTop()->GetPosition().z;
    EXPECT_FLOAT_EQ(at.x, 0.0f);
    EXPECT_FLOAT_EQ(at.y, hero->GetTransform()->GetPosition().y);
    EXPECT_NEAR(at.z, farZ + 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rigFollow->EndDistance, 100.0f + 21.5f);

    // A second stop event would push the end further on from the rig's current distance, so both
    // the count and the end are checked.
    Frames(300);  // every later frame of the cleared level
    EXPECT_EQ(Count("EVENT_STOP_CAMERA_BY_DISTANCE"), 1);
    EXPECT_FLOAT_EQ(rigFollow->EndDistance, 121.5f);
}

TEST_F(WavesTest, TheNextLevelsResetHidesTheBartenderAndItsEndPlacesHimAgain) {
    StartLevel(1, 1001, 1);
    SendAndKillAll();
    Frames(40);
    ASSERT_TRUE(waves->_jiubaoShopUi && waves->_jiubaoShopUi->IsShown());
    JiubaoShopUI* building = waves->_jiubaoShopUi.Get();

    StartLevel(1, 1001, 2);
    // No frame runs in between, so the level start itself must hide him.
    EXPECT_FALSE(building->IsShown());
    SendAndKillAll();
    Frames(40);
    EXPECT_EQ(waves->_jiubaoShopUi.Get(), building);  // made once, reused
    EXPECT_TRUE(building->IsShown());
    EXPECT_EQ(Count("EVENT_STOP_CAMERA_BY_DISTANCE"), 1);
}

TEST_F(WavesTest, ALevelLeftBeforeItsBartenderArrivedDoesNotPlaceHimInTheNext) {
    StartLevel(1, 1001, 1);
    SendAndKillAll();
    Frames(2);  // the bartender is due in 0.6 s
    StartLevel(1, 1001, 2);
    // One second outlasts the 0.6 s that were pending, so a placement left over from the first
    // level would show up here.
    Frames(60);
    EXPECT_FALSE(waves->_jiubaoShopUi->IsShown());
    EXPECT_EQ(Count("EVENT_STOP_CAMERA_BY_DISTANCE"), 0);
}

}  // namespace
}  // namespace wavestest
