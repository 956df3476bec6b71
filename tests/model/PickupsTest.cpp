// Pickups: pooled, their look by kind, pulled in by the hero, credited once per spawn.
#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/install/InstallEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/DataManager.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/PoolManager.h"
#include "model/DropGoods.h"
#include "model/DropManager.h"
#include "model/ModelHooks.h"
#include "model/RoleManager.h"

namespace modeltest {
namespace {

// Sets up a started game with a hero, and turns the healing hooks into counters that the tests can
// read. The drop manager is renewed here because ForgetModelState() replaces only the equipment
// manager.
class Pickups : public ModelWorldTest {
protected:
    void SetUp() override {
        engine::InstallEngine();  // the templates' renderers and colliders
        // The base resets the engine and clears the hooks, so the hero, the role and the hooks
        // below must all come after it.
        ModelWorldTest::SetUp();
        StartGame();
        DataManager::Instance().DropManager = std::make_shared<DropManager>();
        hero = engine::GameObject::Create("Hero");
        hero->GetTransform()->SetPosition(engine::Vector3{0, 0, -15});
        // The hooks capture this fixture; TearDown clears them before it is destroyed. The hero
        // belongs to the engine world and goes with its reset, so nothing deletes it here.
        ModelHooks::HeroObject() = [this] { return hero; };
        ModelHooks::AddKillEnemyNum() = [](int) {};
        ModelHooks::AddPlayerHp() = [this](int value) { healed += value; };
        ModelHooks::PlayAddBloodEffect() = [this] { ++healEffects; };
    }
    static DropManager& Drops() { return *DataManager::Instance().DropManager; }
    static void Frames(int count) { engine::Engine::Get().Tick(count); }
    // The default place is 5 units from the hero: z -10 against -15.
    DropGoods* Spawn(DROP_TYPE type, int value, int cfgId = 0, engine::Vector3 at = {0, 0, -10}) {
        return Drops().CreateDropGoods(type, value, cfgId, at);
    }
    // The look is the pickup's first child; a pickup without one gives an empty name.
    [[nodiscard]] static std::string LookName(const DropGoods* pickup) {
        const engine::Transform* self = pickup->GetTransform();
        return self->GetChildCount() > 0 ? self->GetChild(0)->GetGameObject()->GetName() : std::string();
    }

    engine::GameObject* hero = nullptr;
    int healed = 0;
    int healEffects = 0;
};

// Equipment is resolved through the build's tables, from the configuration id to a prefab name,
// and is shown at 1.1 times the size. NONE falls back to the look of BLOOD.
TEST_F(Pickups, EachKindShowsItsLook) {
    const std::vector<std::tuple<DROP_TYPE, int, std::string, float>> cases = {
        {DROP_TYPE::GOLD, 0, "Prefabs/Effect/qiandai", 1.0f},
        {DROP_TYPE::BLOOD, 0, "Prefabs/Effect/jitui", 1.0f},
        {DROP_TYPE::EQUIP, 111, "Prefabs/Effect/Drop_Weapon", 1.1f},
        {DROP_TYPE::EQUIP, 221, "Prefabs/Effect/Drop_Clothes", 1.1f},
        {DROP_TYPE::EQUIP, 331, "Prefabs/Effect/Drop_Hat", 1.1f},
        {DROP_TYPE::EQUIP, 411, "Prefabs/Effect/Drop_Shoes", 1.1f},
        {DROP_TYPE::NONE, 0, "Prefabs/Effect/jitui", 1.0f}};
    // No pickup is disposed between cases, so the reuse of a pooled look does not come into play
    // here.
    for (const auto& [type, cfg, path, scale] : cases) {
        DropGoods* pickup = Spawn(type, 1, cfg);
        ASSERT_NE(pickup, nullptr);
        EXPECT_EQ(pickup->_lastDropPrefabName, path);
        ASSERT_EQ(pickup->GetTransform()->GetChildCount(), 1);
        EXPECT_FLOAT_EQ(pickup->GetTransform()->GetChild(0)->GetLocalScale().x, scale) << path;
        EXPECT_TRUE(pickup->IsAction());
        EXPECT_EQ(pickup->GetGameObject()->GetTag(), "Tag_DropGoods");
    }
}

TEST_F(Pickups, AnItemWithoutAConfigurationShowsTheHealingLookAndSaysSo) {
    // The capture must exist before the spawn, which is when the message is logged.
    engine::LogCapture log;
    DropGoods* pickup = Spawn(DROP_TYPE::EQUIP, 1, 9999);
    EXPECT_EQ(pickup->_lastDropPrefabName, DropGoods::kBloodLook);
    EXPECT_TRUE(log.Contains("9999"));
}

TEST_F(Pickups, APooledPickupKeepsItsLookForTheSameKindAndChangesItForAnother) {
    DropGoods* gold = Spawn(DROP_TYPE::GOLD, 3);
    const engine::GameObject* purse = gold->GetTransform()->GetChild(0)->GetGameObject();
    // The name is copied now because the purse object may be gone once the pickup changes its
    // look.
    const std::string purseName = purse->GetName();
    gold->Dispose();
    DropGoods* again = Spawn(DROP_TYPE::GOLD, 4);
    ASSERT_EQ(again, gold);  // the pool hands the same object back
    EXPECT_EQ(again->GetTransform()->GetChild(0)->GetGameObject(), purse);
    again->Dispose();
    DropGoods* food = Spawn(DROP_TYPE::BLOOD, 1);
    ASSERT_EQ(food, gold);
    // One child means that the old look was removed, not left beside the new one.
    EXPECT_EQ(food->GetTransform()->GetChildCount(), 1);
    EXPECT_EQ(food->_lastDropPrefabName, DropGoods::kBloodLook);
    EXPECT_NE(LookName(food), purseName);
}

// The 30 requests overlap a single flight. If each started its own, the gold would rise by a
// multiple of 7 instead of by 7.
TEST_F(Pickups, OverlappingPullsFlyOnceAndCreditOnce) {
    const int gold = RoleManager::PlayerRoleInfo->Gold;
    DropGoods* pickup = Spawn(DROP_TYPE::GOLD, 7);
    for (int i = 0; i < 30; ++i) {
        pickup->GetDropGoods(0.6f);  // the hero asks again every frame while in reach
        // At most one, not exactly one, because the flight may end before the loop does.
        EXPECT_LE(engine::Tweens::Count(pickup->GetTransform()), 1);
        Frames(1);
    }
    Frames(60);
    EXPECT_FALSE(pickup->IsAction());
    EXPECT_FALSE(pickup->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(RoleManager::PlayerRoleInfo->Gold, gold + 7);
}

TEST_F(Pickups, AHealingPickupHealsTheHeroAndShowsTheEffectOnArrival) {
    DropGoods* pickup = Spawn(DROP_TYPE::BLOOD, 1);
    pickup->GetDropGoods(0.6f);
    Frames(60);
    // The amount is left open and only has to be positive, while the effect must play exactly
    // once.
    EXPECT_GT(healed, 0);
    EXPECT_EQ(healEffects, 1);
}

// Five frames leave the pickup in mid-flight. Dispose() has to end the tween as well, or its
// completion could credit an object already returned to the pool.
TEST_F(Pickups, APickupDisposedBeforeItArrivesIsNeverCreditedAndItsFlightEnds) {
    const int gold = RoleManager::PlayerRoleInfo->Gold;
    DropGoods* pickup = Spawn(DROP_TYPE::GOLD, 7);
    pickup->GetDropGoods(0.6f);
    Frames(5);
    pickup->Dispose();
    EXPECT_EQ(engine::Tweens::Count(pickup->GetTransform()), 0);
    Frames(60);
    EXPECT_EQ(RoleManager::PlayerRoleInfo->Gold, gold);
}

TEST_F(Pickups, ABossRewardIsCreditedAtSpawnAndNotAgainOnArrival) {
    const int gold = RoleManager::PlayerRoleInfo->Gold;
    Drops().KillBoss(engine::Vector3{0, 0, 0}, 1001);
    // Checked before a single frame has run, which shows that the credit comes with the spawn.
    EXPECT_EQ(RoleManager::PlayerRoleInfo->Gold, gold + 300);
    EXPECT_EQ(Equip().GetAllEquipByQualityLv().size(), 1u);
    // Gives the reward time to arrive; a second credit would make it 600 gold and two items.
    Frames(90);
    EXPECT_EQ(RoleManager::PlayerRoleInfo->Gold, gold + 300);
    EXPECT_EQ(Equip().GetAllEquipByQualityLv().size(), 1u);
    Drops().KillBoss(engine::Vector3{0, 0, 0}, 1001);  // the same boss again
    // A repeated kill of boss 1001 adds no gold, so the total stays at 300 above the start.
    EXPECT_EQ(RoleManager::PlayerRoleInfo->Gold, gold + 300);
}

TEST_F(Pickups, APickupWhoseLookIsMissingLogsThePathAndStillCarriesItsItemToThePlayer) {
    // Configuration 991 points to basic row 99, whose prefab name gives the path
    // "Prefabs/Effect/Drop_Missing". The quoted fields keep their commas, so "1,8" is one value.
    UseTables({{"Equipment_EquipBasic",
                "ID,typeID,modelName,PrefablName,name,desc,icon,ControllerName,WeaponId\n"
                "99,2,coat,Drop_Missing,Coat,A coat,Equip_21,,\n"},
               {"Equipment_EquipConfig",
                "ID,basicID,quality,initProps,upgradeProps,upgradePropsType,maxLv\n991,99,1,\"1,8\",\"1,2\","
                "0,10\n"}});
    // UseTables() dropped the role and the equipment manager made in SetUp().
    StartGame();
    // Puts an object that already wears a purse into the pool, so the item below has an old look
    // to lose.
    DropGoods* gold = Spawn(DROP_TYPE::GOLD, 3);
    gold->Dispose();
    engine::LogCapture log;
    DropGoods* item = Spawn(DROP_TYPE::EQUIP, 1, 991);
    ASSERT_EQ(item, gold);
    EXPECT_TRUE(log.Contains("[tq] dropGoods not found prefab=Prefabs/Effect/Drop_Missing"));
    EXPECT_EQ(item->GetTransform()->GetChildCount(), 0);  // the purse went with its name
    // The remembered name must be cleared along with the look. If the purse's name stayed, the
    // next gold pickup would take its look as already built and show nothing.
    EXPECT_TRUE(item->_lastDropPrefabName.empty());
    EXPECT_TRUE(item->IsAction());
    item->GetDropGoods(0.6f);
    Frames(60);
    EXPECT_FALSE(item->IsAction());
    // The item reaches the player although it had no look to show.
    EXPECT_EQ(Equip().GetAllEquipByQualityLv().size(), 1u);

    DropGoods* purse = Spawn(DROP_TYPE::GOLD, 1);  // the next purse is built afresh
    ASSERT_EQ(purse, gold);
    EXPECT_EQ(purse->GetTransform()->GetChildCount(), 1);
    EXPECT_EQ(purse->_lastDropPrefabName, DropGoods::kGoldLook);
}

TEST_F(Pickups, SixLandingsInTenGoLeftAndTheSideComesFromTheEnginesRandomSource) {
    auto scripted = std::make_shared<engine::ScriptedRandomSource>();
    // Queues the draws 0 to 9, one for each spawn, so the loop index below equals the draw: 0 to 5
    // land left and 6 to 9 right.
    for (int draw = 0; draw < 10; ++draw) scripted->QueueInt(draw);
    // Must be in place before the first spawn, since the side is drawn there.
    engine::ScopedRandomSource use(scripted);
    std::vector<DropGoods*> spawned;
    for (int draw = 0; draw < 10; ++draw)
        spawned.push_back(Spawn(DROP_TYPE::GOLD, 1, 0, engine::Vector3{0, 0, 0}));
    Frames(60);  // the jumps land
    int left = 0;
    for (size_t i = 0; i < spawned.size(); ++i) {
        const float x = spawned[i]->GetTransform()->GetPosition().x;
        // The spawns start at x 0, so the position after landing is the jump's own offset of 1.5
        // to either side.
        EXPECT_FLOAT_EQ(x, i < 6 ? -1.5f : 1.5f) << i;
        left += x < 0.0f ? 1 : 0;
    }
    EXPECT_EQ(left, 6);
}

// Covers both ways of emptying the list: the next-level event and the direct call.
TEST_F(Pickups, TheNextLevelAndTheRunsEndHandEveryPickupBackUncredited) {
    const int gold = RoleManager::PlayerRoleInfo->Gold;
    DropGoods* a = Spawn(DROP_TYPE::GOLD, 3);
    DropGoods* b = Spawn(DROP_TYPE::GOLD, 4);
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_GAME_NEXTLV, 5);
    EXPECT_FALSE(a->IsAction());
    EXPECT_FALSE(b->IsAction());
    EXPECT_TRUE(Drops().DropGoodsList.empty());
    // May be one of the two objects just handed back, which is why those are checked before this
    // spawn.
    DropGoods* c = Spawn(DROP_TYPE::GOLD, 4);
    Drops().ClearDropGoodsList();
    EXPECT_FALSE(c->IsAction());
    // Lets time pass so that a late credit would show; none of the 3, 4 and 4 gold may arrive.
    Frames(60);
    EXPECT_EQ(RoleManager::PlayerRoleInfo->Gold, gold);
}

}  // namespace
}  // namespace modeltest
