// The battle copy of the persistent role: a deep copy through each type's Clone that
// keeps sharing and cycles, shares engine objects, drops callbacks and runs no constructor.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ModelFixture.h"
#include "RecordingSkill.h"
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/save/CryptoPrefs.h"
#include "model/PlayerRoleAttributes.h"
#include "model/PlayerWeaponInfo.h"

namespace modeltest {
namespace {

using BattleCopy = ModelWorldTest;

// Gold and the weapon id are changed after the start, so the copy must carry the role's current
// values and not its defaults. The attributes and the weapon are compared as pointers with
// ASSERT_NE: equal values in a shared object would still let a run write into the persistent role.
TEST_F(BattleCopy, CopyHoldsEqualValuesInObjectsOfItsOwn) {
    PlayerRoleInfo& role = StartGame();
    role.AddGold(70);
    role.SetWeaponInfoId("12");

    const auto copy = role.Clone();

    EXPECT_NE(copy.get(), &role);
    EXPECT_EQ(copy->Id, "1");
    EXPECT_EQ(copy->Gold, 70);
    EXPECT_EQ(copy->EquipWeaponId, "12");
    EXPECT_EQ(copy->InitSkillIds, role.InitSkillIds);
    ASSERT_NE(copy->RoleAttributes, role.RoleAttributes);
    // Clone runs through a base pointer here, so the cast checks that the derived type survived. A
    // copy sliced to the base class could still match on MaxHp and would pass the value check
    // alone.
    EXPECT_NE(dynamic_cast<PlayerRoleAttributes*>(copy->RoleAttributes.get()), nullptr);
    EXPECT_EQ(copy->RoleAttributes->MaxHp, role.RoleAttributes->MaxHp);
    ASSERT_NE(copy->WeaponInfo, role.WeaponInfo);
    EXPECT_NE(dynamic_cast<PlayerWeaponInfo*>(copy->WeaponInfo.get()), nullptr);
    EXPECT_EQ(copy->WeaponInfo->WeaponRelativePaths, role.WeaponInfo->WeaponRelativePaths);
    EXPECT_EQ(copy->WeaponInfo->ShotPortCount, 3);
}

// Each change goes through a different owned object: hit points through the attributes, bullet
// speed through the weapon, a skill through the list. The role's starting 400 hit points, 40
// attack and speed 20 must all be unchanged, which a shallow copy of any of the three would break.
TEST_F(BattleCopy, WhatTheRunDoesToTheCopyNeverReachesThePersistentRole) {
    PlayerRoleInfo& role = StartGame();
    std::vector<std::string> journal;
    UseRecordingSkills(journal);
    const auto copy = role.Clone();

    copy->RoleAttributes->AddHp(-150);
    copy->WeaponInfo->AddBulletSpeed(5.0f);
    copy->AddPlayerSkillOnBattle("12");

    EXPECT_EQ(role.RoleAttributes->Hp, 400);
    EXPECT_EQ(role.RoleAttributes->Attack, 40);
    EXPECT_FLOAT_EQ(role.WeaponInfo->BulletSpeed, 20.0f);
    EXPECT_TRUE(role.skillInfoList.empty());
    EXPECT_EQ(copy->skillInfoList.size(), 1u);
}

TEST_F(BattleCopy, SharedObjectsStaySharedAndCyclesCloseOnTheCopy) {
    PlayerRoleInfo& role = StartGame();
    std::vector<std::string> journal;
    UseRecordingSkills(journal);
    // The weapon is now reachable three ways: from the role and from both list entries. Clone has
    // to map all three to one new weapon; copying per reference would leave the list pointing at
    // weapons the copied role does not hold.
    role.enemyWeaponInfos =
        std::make_shared<WeaponInfoList>(WeaponInfoList{role.WeaponInfo, role.WeaponInfo});
    role.AddPlayerSkillOnBattle("12");
    auto* skill = static_cast<RecordingSkill*>(role.skillInfoList[0].get());
    // The callback is set on the original so that finding it empty on the copy proves something;
    // two empty callbacks would look alike.
    skill->onFired = [] {};

    const auto copy = role.Clone();

    ASSERT_NE(copy->enemyWeaponInfos, role.enemyWeaponInfos);
    EXPECT_EQ((*copy->enemyWeaponInfos)[0], copy->WeaponInfo);
    EXPECT_EQ((*copy->enemyWeaponInfos)[1], copy->WeaponInfo);
    ASSERT_EQ(copy->skillInfoList.size(), 1u);
    auto* copiedSkill = static_cast<RecordingSkill*>(copy->skillInfoList[0].get());
    EXPECT_NE(copiedSkill, skill);
    EXPECT_EQ(copiedSkill->role.lock(), copy);  // the skill's owner is the copy, not the original
    EXPECT_FALSE(copiedSkill->onFired);         // callbacks are not copied
    EXPECT_TRUE(skill->onFired);
}

// The hero gets two guns with a muzzle each, so a shot port index picks between real transforms.
// The muzzle count is taken before cloning and compared at the end, which would show any scene
// object duplicated by the copy.
TEST_F(BattleCopy, EngineObjectsAreSharedNotDuplicated) {
    PlayerRoleInfo& role = StartGame();
    engine::GameObject* hero = engine::GameObject::Create("Hero");
    for (const char* gun : {"Gun_L", "Gun_R"}) {
        engine::GameObject* weapon = engine::GameObject::Create(gun);
        weapon->GetTransform()->SetParent(hero->GetTransform(), false);
        engine::GameObject::Create("Muzzle")->GetTransform()->SetParent(weapon->GetTransform(), false);
    }
    engine::GameObject* target = engine::GameObject::Create("Target");
    role.SetBattleRoleObject(hero);
    role.WeaponInfo->SetBattleTargetTransform(target->GetTransform());
    const int objects = engine::GameObject::CountWithName("Muzzle", true);

    const auto copy = role.Clone();

    EXPECT_EQ(copy->BattleRoleObject.Get(), hero);
    EXPECT_EQ(copy->WeaponInfo->BattleTargetTransform.Get(), target->GetTransform());
    // The index is set on the copy after cloning. Index 1 resolves to the muzzle of Gun_R, the
    // second gun, so the copied weapon still finds its ports under the shared hero.
    copy->WeaponInfo->SetShorPortTransformsIndex(1);
    EXPECT_EQ(copy->WeaponInfo->GetShotPortTransform(), hero->GetTransform()->Find("Gun_R/Muzzle"));
    EXPECT_EQ(engine::GameObject::CountWithName("Muzzle", true), objects);
}

TEST_F(BattleCopy, CopyRunsNoConstructorAndNeverListensForSaves) {
    PlayerRoleInfo& role = StartGame();
    role.AddGold(10);
    // The key is the role id "1" followed by the field name. Memory holds 10 and the store 999, so
    // the copy's gold tells which of the two it came from.
    CryptoPrefs::SetInt("1Gold", 999);  // a constructor would read this

    auto copy = role.Clone();

    EXPECT_EQ(copy->Gold, 10);
    // The one listener is the persistent role's. The count is checked again after the copy is
    // destroyed, because a destructor that unsubscribes could otherwise remove a registration the
    // copy did not make.
    EXPECT_EQ(EventManager::Instance().ListenerCount(EventConfig::E_PLAYER_SAVE_DATA), 1);
    copy.reset();
    EXPECT_EQ(EventManager::Instance().ListenerCount(EventConfig::E_PLAYER_SAVE_DATA), 1);
}

// The copy's values are the run's: written under the player's keys they would overwrite
// the persistent role's gold and attributes.
TEST_F(BattleCopy, CopyRefusesEverySaveWithAnErrorLine) {
    // One way a save can be triggered: the name shown when a case fails, and the call made on the
    // copy.
    struct Case {
        const char* route;
        std::function<void(PlayerRoleInfo&)> save;
    };
    const std::vector<Case> cases = {
        {"AddGold", [](PlayerRoleInfo& copy) { copy.AddGold(500); }},
        {"SavePlayerInfo", [](PlayerRoleInfo& copy) { copy.SavePlayerInfo(); }},
        {"SavePlayerGold", [](PlayerRoleInfo& copy) { copy.SavePlayerGold(); }},
        {"SavePlayerValue", [](PlayerRoleInfo& copy) { copy.SavePlayerValue("Gold", 777); }},
        {"E_PLAYER_SAVE_DATA", [](PlayerRoleInfo& copy) { copy.OnSavePlayerData({}); }},
    };
    PlayerRoleInfo& role = StartGame();
    role.AddGold(40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        // Every case takes a fresh copy, so gold changed by one route cannot carry over into the
        // next.
        auto copy = role.Clone();
        copy->Gold = 9000;  // what a run may have done to it
        engine::LogCapture log;

        c.save(*copy);

        // The store must still hold the role's 40, not 9000, 9500 or 777. The fallback of -1 would
        // reveal a key that had gone missing.
        EXPECT_EQ(CryptoPrefs::GetInt("1Gold", -1), 40);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "a battle copy is never saved"));
    }
    EXPECT_EQ(role.Gold, 40);
}

// Both start from no gold. The copy ends at 25 in memory and the store at 5 rather than 30, so the
// two balances are separate and cloning has not stopped the role from saving.
TEST_F(BattleCopy, CopyKeepsItsGoldInMemoryAndTheRoleStillSaves) {
    PlayerRoleInfo& role = StartGame();
    auto copy = role.Clone();

    copy->AddGold(25);
    role.AddGold(5);

    EXPECT_EQ(copy->Gold, 25);
    EXPECT_EQ(CryptoPrefs::GetInt("1Gold", -1), 5);
}

}  // namespace
}  // namespace modeltest
