// The floor of a level as the rig moves over it: three chunks at the start, one more
// ahead per 40 units with the oldest destroyed, the end chunk for small levels, the next
// level after the skill choice, and the way back to the menu.
#include <algorithm>
#include <set>

#include "tests/game_floor/FloorFixture.h"

namespace floortest {
namespace {

// Drives the streamer by hand: a test sets the monster total, calls Init, moves the rig and calls
// OnUpdate, then reads back chunk positions, ids and counters. The sums rest on the rig starting
// at z -18 and the first chunk at z -4, with 40 units to a step. The last test leaves out Init and
// hands the streamer level rows of its own.
constexpr int kEndChunk = 105;
const std::set<int> kOrdinary = {101, 102, 103, 104};

using FloorStreaming = FloorTest;

TEST_F(FloorStreaming, AStartPlacesThreeOrdinaryChunksUnderTheParent) {
    waves->_totalEnemyNum = 3;
    floor->Init();

    ASSERT_TRUE(floor->mapObj);
    EXPECT_EQ(floor->mapObj->GetName(), "MapParentObj");
    EXPECT_EQ(floor->mapObj->GetTransform()->GetPosition(), engine::Vector3(0, 0, -4));
    // The first chunk shares the parent's z of -4 and each later one lies 40 further on: -4, 36,
    // 76.
    EXPECT_EQ(ChunkZ(), (std::vector<float>{-4, 36, 76}));
    const std::vector<int> ids = ChunkIds();
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 3u);  // three different places of the list
    for (const int id : ids) EXPECT_TRUE(kOrdinary.contains(id)) << id;
    for (const auto& chunk : floor->prefabList) {
        EXPECT_EQ(chunk->GetTransform()->GetParent(), floor->mapObj->GetTransform());
        EXPECT_TRUE(chunk->IsActiveSelf());
    }
    EXPECT_FLOAT_EQ(floor->role_lastPosZ, -18.0f);
    EXPECT_FALSE(floor->mapPrefabCreateComplete);
}

TEST_F(FloorStreaming, ALevelOfAtMostThreeMonstersEndsWithTheEndChunkAndStops) {
    for (const int total : {0, 3}) {
        // Both totals run in one world, so the second round has to start from an emptied floor. In
        // the first round this also calls Reset before any Init.
        floor->Reset();
        Frame();
        waves->_totalEnemyNum = total;
        // The rig goes back before Init, because Init takes the rig's z as the point from which
        // the next 40 units are measured.
        MoveRigTo(-18.0f);
        floor->Init();

        // 21.9 is 39.9 units from the start and must not step; 22.0 is exactly 40 and must, so the
        // limit itself counts.
        MoveRigTo(21.9f);
        floor->OnUpdate();
        EXPECT_EQ(floor->m_count, 3) << total;
        MoveRigTo(22.0f);  // 40 units from where the rig stood at the start
        floor->OnUpdate();
        Frame();
        EXPECT_EQ(ChunkZ(), (std::vector<float>{36, 76, 116})) << total;
        EXPECT_EQ(ChunkIds().back(), kEndChunk) << total;
        EXPECT_TRUE(floor->mapPrefabCreateComplete);

        // Far beyond the next step at z 62, yet the count stays at 4: once the end chunk is
        // placed, distance no longer matters.
        MoveRigTo(200.0f);
        floor->OnUpdate();
        EXPECT_EQ(floor->m_count, 4) << total;
        EXPECT_EQ(floor->prefabList.size(), 3u);
    }
}

TEST_F(FloorStreaming, ALevelOfFourOrMoreMonstersStreamsWithoutEnd) {
    // Four is the smallest total that keeps the floor going; three still ends it.
    waves->_totalEnemyNum = 4;
    floor->Init();
    std::multiset<int> placed;
    for (const int id : ChunkIds()) placed.insert(id);
    for (int step = 1; step <= 12; ++step) {
        MoveRigTo(-18.0f + 40.0f * static_cast<float>(step));
        floor->OnUpdate();
        Frame();
        ASSERT_EQ(floor->prefabList.size(), 3u);
        // Counting chunks from 0, step s places number s + 2, so step 1 puts it at -4 + 40 * 3 =
        // 116.
        const float newest = -4.0f + 40.0f * static_cast<float>(step + 2);
        EXPECT_EQ(ChunkZ().back(), newest);
        EXPECT_NE(ChunkIds().back(), kEndChunk);
        placed.insert(ChunkIds().back());
    }
    EXPECT_FALSE(floor->mapPrefabCreateComplete);
    // Fifteen placements of a list of four: every ordinary chunk came round again.
    for (const int id : kOrdinary) EXPECT_GE(placed.count(id), 3u) << id;
}

TEST_F(FloorStreaming, AtMostOneStepIsTakenPerFrame) {
    waves->_totalEnemyNum = 10;
    floor->Init();
    // 120 units are worth three steps, but each call takes one: the count goes from 3 to 4, 5 and
    // 6, and the fourth call finds no distance left.
    MoveRigTo(-18.0f + 120.0f);
    floor->OnUpdate();
    EXPECT_EQ(floor->m_count, 4);
    floor->OnUpdate();
    floor->OnUpdate();
    EXPECT_EQ(floor->m_count, 6);
    floor->OnUpdate();
    EXPECT_EQ(floor->m_count, 6);
}

TEST_F(FloorStreaming, KindsResetStartsTheNextLevelAtTheStartOfTheRow) {
    waves->_totalEnemyNum = 10;
    floor->Init();
    // 62 is 80 units from the start, enough for the two updates below to take a step each.
    MoveRigTo(62.0f);
    floor->OnUpdate();
    floor->OnUpdate();
    // A copy of the list's handle, so the chunk can still be asked whether it lives after the list
    // has dropped it.
    const auto oldest = floor->prefabList.front();

    MoveRigTo(-18.0f);  // the skill choice resets the rig first
    floor->KindsReset();
    Frame();
    EXPECT_EQ(waves->MapId, 2);
    EXPECT_EQ(static_cast<int>(MapLevelDataModule::curLevelId), 2);
    EXPECT_EQ(ChunkZ(), (std::vector<float>{-4, 36, 76}));
    EXPECT_FALSE(oldest.IsValid());
    EXPECT_FLOAT_EQ(floor->role_lastPosZ, -18.0f);
}

TEST_F(FloorStreaming, IsLastLevelNumComparesTheLevelNumberWithTheChapter) {
    floor->Init();
    struct Case {
        int mapId;
        bool last;
    };
    // The chapter's last level is 5, and a number beyond it counts as last too.
    for (const Case c : {Case{1, false}, Case{4, false}, Case{5, true}, Case{6, true}}) {
        waves->MapId = c.mapId;
        EXPECT_EQ(floor->IsLastLevelNum(), c.last) << c.mapId;
    }
    waves->MapId = 1;
    floor->AddCurLevelIndex();
    EXPECT_EQ(waves->MapId, 2);
}

TEST_F(FloorStreaming, ResetEmptiesTheFloorForTheMenu) {
    // With no monsters the single step below places the end chunk, so Reset has a count and a
    // completed flag to clear.
    waves->_totalEnemyNum = 0;
    floor->Init();
    MoveRigTo(22.0f);
    floor->OnUpdate();
    MapLevelDataModule::curLevelId = 3;
    MapLevelDataModule::curLevelSuccess = true;
    floor->Reset();
    Frame();
    EXPECT_TRUE(floor->prefabList.empty());
    EXPECT_EQ(floor->mapObj->GetTransform()->GetChildCount(), 0);
    EXPECT_EQ(floor->m_count, 0);
    EXPECT_EQ(floor->remainMonsterCount, 0);
    EXPECT_FALSE(floor->mapPrefabCreateComplete);
    EXPECT_EQ(static_cast<int>(MapLevelDataModule::curLevelId), 1);
    EXPECT_FALSE(static_cast<bool>(MapLevelDataModule::curLevelSuccess));
    EXPECT_TRUE(floor->mapObj);  // the parent is kept
}

TEST_F(FloorStreaming, NightChunksHideTheirParticleChildren) {
    // Has to be set before Init, which picks the level row; it replaces the day chapter from
    // SetUp.
    GameCtrl::curBoosId = 1002;  // its rows are night levels
    floor->Init();
    for (const auto& chunk : floor->prefabList) {
        // Theme 1's day chunks are 101 to 105 and its night chunks start at 111, so this bound
        // rules out the day ones.
        EXPECT_GE(std::stoi(chunk->GetName().substr(5)), 111);
        for (const char* name : {"Particle (1)", "Particle (2)"}) {
            const engine::Transform* child = chunk->GetTransform()->Find(name);
            ASSERT_NE(child, nullptr) << name;
            EXPECT_FALSE(child->GetGameObject()->IsActiveSelf()) << name;
        }
    }
}

// The last id in the text becomes the end chunk and those before it the ordinary ones, so "105"
// alone leaves no ordinary chunk.
LevelData MakeLevel(const char* chunks) {
    LocalModels::Bean::Z_Map_mapData row;
    row.ID = 77;
    row.ThemeId = 1;
    row.LevelNum = 1;
    row.LevelType = "1";
    row.LevelPrefabId = chunks;
    return LevelData(row);
}

TEST_F(FloorStreaming, ALevelWithoutOrdinaryChunksOrWithAMissingTemplatePlacesNothingForThem) {
    // Init is not called here, so the test makes the parent the chunks hang under. Each part then
    // sets the level, loads its templates and starts, in that order.
    floor->mapObj = engine::GameObject::Create("MapParentObj");
    waves->_totalEnemyNum = 10;

    LevelData onlyEnd = MakeLevel("105");
    // The streamer is given the address of a local, which must stay alive while the streamer uses
    // it.
    floor->curLevelData = &onlyEnd;
    floor->LoadLevelTemplates();
    floor->StartGame();
    EXPECT_TRUE(floor->prefabList.empty());
    EXPECT_TRUE(errors->Contains("names no ordinary chunk"));

    // Drops the earlier lines, so the next check can only match an error from the missing
    // template.
    errors->Clear();
    LevelData missing = MakeLevel("999,999,105");
    floor->curLevelData = &missing;
    floor->LoadLevelTemplates();
    floor->StartGame();
    EXPECT_TRUE(floor->prefabList.empty());
    EXPECT_TRUE(errors->Contains("Prefabs/Map/Theme1/Level999"));

    // The run goes on: the next placements of a good level still come.
    LevelData good = MakeLevel("101,105");
    floor->curLevelData = &good;
    floor->LoadLevelTemplates();
    floor->StartGame();
    // One ordinary chunk is enough: it fills all three places.
    EXPECT_EQ(ChunkIds(), (std::vector<int>{101, 101, 101}));
}

}  // namespace
}  // namespace floortest
