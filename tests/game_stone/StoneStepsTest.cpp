// The stone mini-game's steps: the gold budget split and its spread over the stones
// (conserved under a seed across the parameters' edges), the level store, the stone
// manager's progress and clean-up, and the walls, explosions and effect colliders made
// in a scene built by the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <filesystem>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/CustomTools.h"
#include "framework/DataManager.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "framework/save/PlayerData.h"
#include "game/BoomEffect.h"
#include "game/CameraAdjust.h"
#include "game/EffectCollider.h"
#include "game/GameInstall.h"
#include "game/GameManager.h"
#include "game/GameState.h"
#include "game/ItemDataModule.h"
#include "game/MapData.h"
#include "game/MapDataModule.h"
#include "game/StoneManager.h"
#include "game/TheWall.h"

using namespace engine;

namespace {

class StoneGame : public ::testing::Test {
protected:
    void SetUp() override {
        m_prefs = std::filesystem::temp_directory_path() /
                  ("stone-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_prefs);
        Prefs::Open(m_prefs);
        Engine::Get().Reset();
        InstallGameLayer();
        DataManager::Instance().Init();
    }
    void TearDown() override {
        Engine::Get().Reset();
        Prefs::Close();
        std::filesystem::remove_all(m_prefs);
    }

    std::filesystem::path m_prefs;
};

int Sum(const std::map<int, int>& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0,
                           [](int total, const auto& e) { return total + e.second; });
}

TEST_F(StoneGame, TheBudgetIsSplitOverThePresentKinds) {
    const struct {
        int p1, p2, p3, p4;
        float ratio;  // every drawn ratio
        std::map<int, int> counts;
    } cases[] = {
        // 50 / (1 + 2 + 5 + 10) = 2.78 per share
        {1, 1, 1, 1, 1.0f, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
        {1, 0, 0, 0, 1.0f, {{1, 50}, {2, 0}, {3, 0}, {4, 0}}},
        // 50 / (0.5 x 2) = 50; kind 2 takes half of it
        {0, 1, 0, 0, 0.5f, {{1, 0}, {2, 25}, {3, 0}, {4, 0}}},
        // 50 / (1.5 x 5 + 1.5 x 10) = 2.22, times 1.5 each
        {0, 0, 1, 1, 1.5f, {{1, 0}, {2, 0}, {3, 3}, {4, 3}}},
        // nothing present: nothing to split, and no division by zero
        {0, 0, 0, 0, 1.0f, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.p1) + std::to_string(c.p2) + std::to_string(c.p3) +
                     std::to_string(c.p4));
        auto random = std::make_shared<ScriptedRandomSource>();
        for (int i = 0; i < 3; ++i) random->QueueFloat(c.ratio);
        ScopedRandomSource scoped(random);
        MapData plan;
        plan.typeNums[2] = 99;  // left over from before: cleared
        plan.CheckGold(c.p1, c.p2, c.p3, c.p4);
        EXPECT_EQ(plan.typeNums, c.counts);
        EXPECT_EQ(plan.allGoldNum, Sum(c.counts));
    }
}

TEST_F(StoneGame, SpreadingKeepsEveryGoldAcrossTheParameterEdges) {
    Random::InitState(2024);
    for (const int stones : {1, 2, 3, 10, 40}) {
        for (const float budget : {0.0f, 1.0f, 50.0f, 800.0f}) {
            for (const auto& kinds :
                 std::vector<std::vector<int>>{{1, 1, 1, 1}, {1, 0, 0, 0}, {0, 0, 0, 1}}) {
                SCOPED_TRACE(std::to_string(stones) + " stones, budget " + std::to_string(budget) +
                             ", kinds " + std::to_string(kinds[0]) + std::to_string(kinds[3]));
                MapData plan;
                plan.xNums = budget;
                plan.CheckGold(kinds[0], kinds[1], kinds[2], kinds[3]);
                const std::map<int, int> planned = plan.typeNums;
                plan.allNums = stones;
                plan.Rand();

                std::map<int, int> placed;
                for (const auto& [stone, golds] : plan.stoneGoldType) {
                    EXPECT_GE(stone, 0);
                    EXPECT_LT(stone, stones);
                    for (const auto& [kind, count] : golds) {
                        EXPECT_GT(count, 0);
                        placed[kind] += count;
                    }
                }
                for (const auto& [kind, count] : planned) EXPECT_EQ(placed[kind], count) << "kind " << kind;
                for (const int golds : plan.getGoldNums) EXPECT_GE(golds, 0);
                EXPECT_EQ(std::accumulate(plan.getGoldNums.begin(), plan.getGoldNums.end(), 0),
                          plan.allGoldNum);
                for (const auto& [kind, count] : plan.typeNums) EXPECT_EQ(count, 0);
            }
        }
    }
}

TEST_F(StoneGame, AStoneGetsItsGoldsAndTheProgressCounts) {
    MapData plan;
    EXPECT_FLOAT_EQ(plan.GetCloneProcess(), 0.0f);  // no stones: 0, not a division by zero
    plan.allNums = 4;
    plan.stoneGoldType[1] = {{3, 2}};
    EXPECT_TRUE(plan.CloneTypes().empty());
    plan.CloneOne();
    EXPECT_EQ(plan.CloneTypes(), (std::map<int, int>{{3, 2}}));
    EXPECT_FLOAT_EQ(plan.GetCloneProcess(), 0.25f);
    EXPECT_EQ(MapData::GetNum(1), 8);
    EXPECT_EQ(MapData::GetNum(2), 4);
    EXPECT_EQ(MapData::GetNum(3), 2);
    EXPECT_EQ(MapData::GetNum(4), 1);
    EXPECT_EQ(plan.GetGoldHP(4), 10);
    EXPECT_EQ(plan.GetGoldHP(3), 5);
    EXPECT_EQ(plan.GetGoldHP(9), 0);
}

TEST_F(StoneGame, InitPlansOnceUnlessReset) {
    MapData plan;
    plan.Init(false);
    EXPECT_TRUE(plan.init);
    plan.cloneIndex = 3;
    plan.Init(false);
    EXPECT_EQ(plan.cloneIndex, 3);
    plan.Init(true);
    EXPECT_EQ(plan.cloneIndex, 0);
    EXPECT_EQ(plan.allNums, 0);
}

TEST_F(StoneGame, TheLevelStoreMovesOnOnlyToAStoredLevel) {
    auto* store = DataManager::Instance().GetDataModule<MapDataModule>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetCurLevel(), 1);
    EXPECT_EQ(store->GetLevelData(5), nullptr);
    EXPECT_EQ(store->GetCurLevelData(), nullptr);
    store->UpgradeLevel();
    EXPECT_EQ(store->GetCurLevel(), 1);
    EXPECT_EQ(PlayerData::GetInt(PlayerData::key_CurLevel, -1), -1);

    store->maps[2].allNums = 3;
    Log::ForceEnabled(true);
    LogCapture log;
    store->UpgradeLevel();
    EXPECT_EQ(store->GetCurLevel(), 2);
    EXPECT_EQ(PlayerData::GetInt(PlayerData::key_CurLevel, -1), 2);
    EXPECT_TRUE(log.Contains("UpgradeLevel"));
    EXPECT_EQ(store->GetCurLevelData()->allNums, 3);
}

TEST_F(StoneGame, TheLegacyUpgradeStoreKeepsALevelUnderTheKindsName) {
    auto* items = DataManager::Instance().GetDataModule<ItemDataModule>();
    ASSERT_NE(items, nullptr);
    items->SetSkillLevel(SkillType::Gold_Skill, 4);
    EXPECT_EQ(PlayerData::GetInt("Gold_Skill", 0), 4);
}

struct Heard {
    std::vector<float> progress;
    std::vector<GameState> states;
    void OnProgress(const std::any& data) {
        progress.push_back(*EventNames::OnChangeLevelProcess.From(data));
    }
    void OnState(const std::any& data) { states.push_back(*EventNames::OnRefreshGameState.From(data)); }
};

TEST_F(StoneGame, EachGoldStoneMovesTheProgressAndTheLastEndsTheLevel) {
    Heard heard;
    EventManager::Instance().AddListener(EventNames::OnChangeLevelProcess, {&heard, &Heard::OnProgress});
    EventManager::Instance().AddListener(EventNames::OnRefreshGameState, {&heard, &Heard::OnState});
    auto* store = DataManager::Instance().GetDataModule<MapDataModule>();
    store->maps[2];  // a next level, so the end moves on
    MapData plan;
    plan.allNums = 2;
    StoneManager* stones = StoneManager::Instance();
    stones->tempCurMapData = &plan;

    stones->RandGold(Vector3::Zero());
    EXPECT_EQ(heard.progress, std::vector<float>{0.5f});
    EXPECT_FLOAT_EQ(GameManager::Instance().levelProcess, 0.5f);
    EXPECT_TRUE(heard.states.empty());
    stones->RandGold(Vector3::Zero());
    EXPECT_EQ(heard.progress, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(heard.states, std::vector<GameState>{GameState::End});
    EXPECT_EQ(store->GetCurLevel(), 2);
}

TEST_F(StoneGame, WithoutAPlanTheGoldStepLogsAndDoesNothing) {
    Heard heard;
    EventManager::Instance().AddListener(EventNames::OnChangeLevelProcess, {&heard, &Heard::OnProgress});
    Log::ForceEnabled(true);
    LogCapture log;
    StoneManager::Instance()->RandGold(Vector3::Zero());
    EXPECT_TRUE(heard.progress.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no gold plan"));
}

TEST_F(StoneGame, ClearingLeavesNoStoneParentAndEmptiesTheEffectPools) {
    StoneManager* stones = StoneManager::Instance();
    stones->isCheck = true;
    auto* stone = GameObject::Create("stone")->AddComponent<StoneGold>();
    stones->AddStoneList({stone});
    stones->initMapDataState[1] = true;
    stones->ClearAll();
    Engine::Get().Tick(1);
    EXPECT_FALSE(stones->isCheck);
    EXPECT_EQ(GameObject::Find("StoneParent"), nullptr);
    EXPECT_TRUE(stones->stoneList.empty());
    EXPECT_TRUE(stones->initMapDataState.empty());
    EXPECT_FALSE(stone->GetGameObject()->IsActiveSelf());  // handed back to the pool
}

TEST_F(StoneGame, TheStoneClockRunsOnlyWhileTheGameChecksAndDestroyedStonesAreForgotten) {
    StoneManager* stones = StoneManager::Instance();
    Engine::Get().Tick(5);
    EXPECT_FLOAT_EQ(stones->Stonetime, 0.0f);
    stones->SetState(true);
    Engine::Get().Tick(5);
    EXPECT_GT(stones->Stonetime, 0.0f);

    auto* kept = GameObject::Create("kept")->AddComponent<StoneGold>();
    auto* gone = GameObject::Create("gone")->AddComponent<StoneGold>();
    stones->AddStoneList({kept, gone});
    Object::Destroy(gone->GetGameObject());
    Engine::Get().Tick(1);
    stones->GetAllStoneNums();
    EXPECT_EQ(stones->stoneList.size(), 1u);
    stones->RemoveStone(kept);
    EXPECT_TRUE(stones->stoneList.empty());
    EXPECT_FALSE(kept->GetGameObject()->IsActiveSelf());
}

TEST_F(StoneGame, SideWallsStandJustOutsideTheCameraCorners) {
    GameObject* corners = GameObject::Create("camera");
    corners->SetActive(false);
    auto* adjust = corners->AddComponent<CameraAdjust>();
    GameObject* rightTop = GameObject::Create("RightTop");
    rightTop->GetTransform()->SetPosition(Vector3(6, 10, 20));
    GameObject* leftBottom = GameObject::Create("LeftBottom");
    leftBottom->GetTransform()->SetPosition(Vector3(-4, -2, 5));
    adjust->rightTop = rightTop->GetTransform();
    adjust->leftBottom = leftBottom->GetTransform();
    corners->SetActive(true);

    const struct {
        ReboundType type;
        float x;
    } walls[] = {{ReboundType::Right, 7.0f}, {ReboundType::Left, -5.0f}, {ReboundType::Top, 2.0f}};
    std::vector<TheWall*> made;
    for (const auto& w : walls) {
        GameObject* object = GameObject::Create("wall");
        object->GetTransform()->SetPosition(Vector3(2, 3, 4));
        object->SetActive(false);
        auto* wall = object->AddComponent<TheWall_right>();
        wall->mType = w.type;
        object->SetActive(true);
        made.push_back(wall);
    }
    Engine::Get().Tick(1);
    for (size_t i = 0; i < made.size(); ++i) {
        const Vector3 at = made[i]->GetTransform()->GetPosition();
        EXPECT_FLOAT_EQ(at.x, walls[i].x);
        EXPECT_FLOAT_EQ(at.y, 3.0f);
        EXPECT_FLOAT_EQ(at.z, 4.0f);
    }
    EXPECT_TRUE(TheWall::IsStoneBody("Stone"));
    EXPECT_TRUE(TheWall::IsStoneBody("Gold"));
    EXPECT_FALSE(TheWall::IsStoneBody("Wall"));
}

TEST_F(StoneGame, AnExplosionTakesOneOfItsColoursForEveryParticleAndSprite) {
    for (int pick = 0; pick < 4; ++pick) {
        SCOPED_TRACE(pick);
        auto random = std::make_shared<ScriptedRandomSource>();
        random->QueueInt(pick);
        ScopedRandomSource scoped(random);
        GameObject* boom = GameObject::Create("boom");
        boom->SetActive(false);
        boom->AddComponent<BoomEffect>();
        auto* particles = boom->AddComponent<ParticleSystem>();
        GameObject* spark = GameObject::Create("spark");
        spark->GetTransform()->SetParent(boom->GetTransform(), false);
        auto* sprite = spark->AddComponent<SpriteRenderer>();
        boom->SetActive(true);
        const Color expected = CustomTools::GetColor(BoomEffect::colors[static_cast<size_t>(pick)]);
        EXPECT_EQ(particles->startColor, expected);
        EXPECT_EQ(sprite->color, expected);
    }
}

TEST_F(StoneGame, AnEffectColliderKeepsTheStonePlane) {
    GameObject* plane = GameObject::Create("plane");
    StoneManager::Instance()->partPlane = plane->GetTransform();
    auto* collider = GameObject::Create("effect")->AddComponent<EffectCollider>();
    EXPECT_EQ(collider->collisionPlane0.Get(), plane->GetTransform());
}

}  // namespace
