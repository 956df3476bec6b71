// The live-monster registry over the real game scene at the main menu: spawning from the
// role's template, the shared weapon lists, disposing everything, the nearest target on
// screen, and the plain monster's hits, death, drops and return to the pool.
#include <gtest/gtest.h>

#include "combat/BulletLine.h"
#include "combat/OrdinaryMonster.h"

#include <memory>
#include <string>
#include <vector>

#include "combat/Player.h"
#include "combat/SpriteManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/DataManager.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "framework/PoolManager.h"
#include "framework/StateConfig.h"
#include "game/GameCtrl.h"
#include "game/MapManager.h"
#include "model/DropManager.h"
#include "model/ModelHooks.h"
#include "tests/support/GameSession.h"

namespace {

// The real game scene is loaded and ticked to the main menu, and the registry it contains is then
// used directly. Monsters enter through EnemyGotoWar, which takes them from the pool and lists
// them and their weapons; they leave by removal, by clearing the list or some time after death.
// The tests follow both lists and the pool's idle count through these steps. Much is checked
// without a tick in between, so those effects must be immediate.
class Registry : public ::testing::Test {
protected:
    void SetUp() override {
        m_session = std::make_unique<testsupport::GameSession>(540, 960);
        ASSERT_TRUE(m_session->LoadGameScene());
        // The wait has a limit, so a scene that never reaches the menu fails the next check
        // instead of hanging the run.
        for (int frame = 0; frame < 900 && State() != GameState::PrepareGame; ++frame) Frames(1);
        ASSERT_EQ(State(), GameState::PrepareGame);
        registry = SpriteManager::Instance();
        hero = Player::Instance();
        ASSERT_NE(hero, nullptr);
        // A fixed place for the hero, on which the distances in the nearest-target and walking
        // tests are based.
        hero->GetTransform()->SetPosition(engine::Vector3{0, 0, -15});
    }
    void TearDown() override {
        m_kills.reset();
        m_session.reset();
    }
    static void Frames(int count) { engine::Engine::Get().Tick(count); }
    [[nodiscard]] static GameState State() {
        const GameCtrl* controller = engine::Object::FindObjectOfType<GameCtrl>();
        // Before a controller exists the state reads as Loading, so the wait in SetUp can begin at
        // once.
        return controller != nullptr ? controller->gState : GameState::Loading;
    }
    BaseAbillityContainer* Spawn(const std::string& roleId, engine::Vector3 at) {
        const int before = registry->GetEnemyNum();
        registry->EnemyGotoWar(nullptr, at, roleId);
        // Exactly one entry must have been added. That is what makes the last element of the list
        // the new monster.
        EXPECT_EQ(registry->GetEnemyNum(), before + 1);
        return registry->enemyList.back().Get();
    }

    // Neither pointer owns anything: both objects belong to the loaded scene and are good only
    // while the session lasts.
    SpriteManager* registry = nullptr;
    Player* hero = nullptr;
    std::unique_ptr<int> m_kills;

private:
    std::unique_ptr<testsupport::GameSession> m_session;
};

TEST_F(Registry, AMonsterComesFromItsRolesTemplateUnderTheEnemyRootAsALivingEnemy) {
    // Has to be set before the spawn, because the monster's health is worked out when it enters.
    MapManager::Instance()->MonsterBloodRation = 2.0f;  // the level's ratio
    BaseAbillityContainer* monster = Spawn("101", engine::Vector3{1, 0, -5});
    ASSERT_NE(monster, nullptr);
    engine::GameObject* object = monster->GetGameObject();
    EXPECT_EQ(object->GetName(), "Prefabs/Enemy/Walker");
    EXPECT_EQ(object->GetTag(), "Enemy");
    EXPECT_EQ(object->GetTransform()->GetParent(), registry->enemyRoot->GetTransform());
    EXPECT_EQ(object->GetTransform()->GetPosition(), (engine::Vector3{1, 0, -5}));
    EXPECT_EQ(monster->GetRoleId(), "101");
    EXPECT_EQ(monster->RoleInfo->BattleRoleObject.Get(), object);
    const auto* row =
        DataManager::Instance().localDataManager.GetAttribute_AttributeDataModelInstance().GetElementById(
            "101");
    ASSERT_NE(row, nullptr);
    // The table's value times the ratio of 2, with any fraction cut off by the cast to a whole
    // number.
    EXPECT_EQ(monster->RoleInfo->RoleAttributes->MaxHp, static_cast<int32_t>(row->MaxHp * 2));
    ASSERT_EQ(registry->monsterWeaponInfos->size(), 1u);
    // The same weapon object is expected in the list and in the role, not an equal copy.
    EXPECT_EQ((*registry->monsterWeaponInfos)[0], monster->RoleInfo->WeaponInfo);
}

TEST_F(Registry, TheWeaponListIsChangedInPlaceAndKeepsTheMonstersOrder) {
    // Taken while the list is still empty and never fetched again, so it shows that a holder sees
    // later changes through the same list object.
    const std::shared_ptr<WeaponInfoList> held = registry->GetMonsterWeaponInfos();
    BaseAbillityContainer* a = Spawn("101", engine::Vector3{0, 0, -5});
    BaseAbillityContainer* b = Spawn("106", engine::Vector3{1, 0, -5});
    BaseAbillityContainer* c = Spawn("102", engine::Vector3{2, 0, -5});
    // Adding a monster twice or adding null changes nothing, so the count stays at 3.
    registry->AddEnemy(b);
    registry->AddEnemy(nullptr);
    EXPECT_EQ(registry->GetEnemyNum(), 3);
    registry->RemoveEnemy(b);
    registry->RemoveEnemy(nullptr);
    EXPECT_EQ(registry->GetMonsterWeaponInfos(), held);
    // With the middle monster gone, the other two weapons keep their spawning order, so entries
    // can't be removed by swapping in the last one.
    ASSERT_EQ(held->size(), 2u);
    EXPECT_EQ((*held)[0], a->RoleInfo->WeaponInfo);
    EXPECT_EQ((*held)[1], c->RoleInfo->WeaponInfo);
    registry->RemoveAllEnemy();
    EXPECT_EQ(registry->GetMonsterWeaponInfos(), held);
    EXPECT_TRUE(held->empty());
}

TEST_F(Registry, RemoveAllDisposesEveryMonsterAndSkipsOneAlreadyGone) {
    BaseAbillityContainer* a = Spawn("101", engine::Vector3{0, 0, -5});
    BaseAbillityContainer* b = Spawn("106", engine::Vector3{1, 0, -5});
    Spawn("101", engine::Vector3{2, 0, -5});
    // Destroyed behind the registry's back, so its entry is still listed but its object is gone.
    // Clearing the list must step over it and still handle the monster after it.
    engine::Object::DestroyImmediate(b->GetGameObject());
    registry->RemoveAllEnemy();
    EXPECT_EQ(registry->GetEnemyNum(), 0);
    EXPECT_FALSE(a->GetGameObject()->IsActiveSelf());
    // The two walkers went back to the pool; the destroyed monster was of another kind and could
    // not return anyway.
    EXPECT_EQ(PoolManager::Instance()->IdleCount("Prefabs/Enemy/Walker"), 2);
}

TEST_F(Registry, TheNearestTargetIsTheClosestLivingMonsterOnScreenTheFirstWinningATie) {
    EXPECT_EQ(registry->FindNearestEnemy(), nullptr);
    // It lives and is listed, so the null result that follows comes only from its being out of
    // view.
    BaseAbillityContainer* offScreen = Spawn("101", engine::Vector3{0, 0, 60});
    EXPECT_EQ(registry->FindNearestEnemy(), nullptr);
    BaseAbillityContainer* far = Spawn("101", engine::Vector3{0, 0, -5});
    // Both stand 1 to the side and 3 ahead of the hero, about 3.16 away, against 10 for the far
    // one. On equal distance the one spawned first wins.
    BaseAbillityContainer* left = Spawn("101", engine::Vector3{-1, 0, -12});
    BaseAbillityContainer* right = Spawn("101", engine::Vector3{1, 0, -12});
    EXPECT_EQ(registry->FindNearestEnemy(), left);
    // No frame passes after this, so the dead monster is still listed and the search itself has to
    // skip it.
    left->SetState(StateConfig::STATE_DEATH);
    EXPECT_EQ(registry->FindNearestEnemy(), right);
    right->SetState(StateConfig::STATE_DEATH);
    EXPECT_EQ(registry->FindNearestEnemy(), far);
    (void)offScreen;
}

TEST_F(Registry, ThePlayersWeaponListFollowsTheHerosBattleRole) {
    const std::shared_ptr<WeaponInfoList> first = registry->GetPlayerWeaponInfos();
    ASSERT_EQ(first->size(), 1u);
    EXPECT_EQ((*first)[0], hero->RoleInfo ? hero->RoleInfo->WeaponInfo : nullptr);
    // The reset gives the hero a new role, so the entry in the list must be replaced. The list
    // object stays the same, and its size of 1 shows that the old weapon doesn't linger beside the
    // new one.
    hero->Reset();  // a fresh battle copy
    const std::shared_ptr<WeaponInfoList> again = registry->GetPlayerWeaponInfos();
    EXPECT_EQ(again, first);
    ASSERT_EQ(again->size(), 1u);
    EXPECT_EQ((*again)[0], hero->RoleInfo->WeaponInfo);
}

TEST_F(Registry, AMonsterDiesOfItsHitsCountsItsKillAndGoesBackToThePool13SecondsLater) {
    int kills = 0;
    // The hook is shared beyond this test, and the replacement refers to a local counter, so the
    // saved one must be put back before the function ends.
    const auto saved = ModelHooks::AddKillEnemyNum();
    ModelHooks::AddKillEnemyNum() = [&kills](int value) { kills += value; };
    auto* monster = dynamic_cast<OrdinaryMonster*>(Spawn("106", engine::Vector3{0, 0, -5}));
    ASSERT_NE(monster, nullptr);
    // Delivers a hit by calling the monster directly. The bullet starts far off at z -30 and
    // barely moves, so it can't strike a second time by flying into its target.
    auto hit = [monster](int32_t harm) {
        engine::GameObject* object =
            PoolManager::Instance()->GetPool("Prefabs/Bullet/PlayerBullet", engine::Vector3{0, 0, -30});
        BaseBullet* bullet = object->GetComponent<BaseBullet>();
        // A pooled object without a bullet component gets a straight-flying one, so the hit always
        // has a bullet to pass on.
        if (bullet == nullptr) bullet = object->AddComponent<BulletLine>();
        bullet->harm = harm;
        bullet->direction = engine::Vector3{0, 0, 1};
        bullet->srcPosition = engine::Vector3{0, 0, -30};
        bullet->speed = 0.001f;
        bullet->Action();
        monster->OnHitByBullet(*bullet);
    };
    const int32_t hp = monster->RoleInfo->RoleAttributes->Hp;
    // Defense is added on top so that about half the health is lost even after it is taken off.
    hit(hp / 2 + monster->RoleInfo->RoleAttributes->Defense);  // below 70 per cent afterwards: no roll left
    EXPECT_NE(monster->GetState(), StateConfig::STATE_DEATH);
    hit(1000000);
    EXPECT_EQ(monster->GetState(), StateConfig::STATE_DEATH);
    EXPECT_EQ(kills, 1);
    hit(1000000);  // the dead take no more
    EXPECT_EQ(kills, 1);
    // The body stays listed for 70 frames and must be gone after 82. At 60 frames a second that
    // puts the return between about 1.17 and 1.37 seconds after death.
    Frames(70);
    EXPECT_EQ(registry->GetEnemyNum(), 1);  // still on the floor
    Frames(12);
    EXPECT_EQ(registry->GetEnemyNum(), 0);
    EXPECT_FALSE(monster->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(PoolManager::Instance()->IdleCount("Prefabs/Enemy/Swarmling"), 1);
    ModelHooks::AddKillEnemyNum() = saved;
}

TEST_F(Registry, AMonsterWalksTowardTheHero) {
    // Switched on here so that the monster has an active hero to walk to, whatever the menu does
    // with him.
    hero->GetGameObject()->SetActive(true);
    BaseAbillityContainer* monster = Spawn("101", engine::Vector3{0, 0, -5});
    const float before = engine::Vector3::Distance(monster->GetTransform()->GetPosition(),
                                                   hero->GetTransform()->GetPosition());
    Frames(30);
    const float after = engine::Vector3::Distance(monster->GetTransform()->GetPosition(),
                                                  hero->GetTransform()->GetPosition());
    // The start distance is 10, and only a decrease is asked for, so the role's speed can be tuned
    // without touching this test.
    EXPECT_LT(after, before);
}

}  // namespace
