// Weapons: the two forms' creation and change of weapon id, the muzzles collected from a
// fighter's object and the start point of a shot, and the aim target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelFixture.h"
#include "engine/core/Boundary.h"
#include "tests/support/AssertRecorder.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "model/ModelHooks.h"
#include "model/MonsterWeaponInfo.h"
#include "model/PlayerWeaponInfo.h"

namespace modeltest {
namespace {

using engine::GameObject;
using engine::Transform;

using Weapons = ModelTest;

TEST_F(Weapons, PlayerWeaponIsBuiltThroughItsOwnChangeAndLoadsTheVolley) {
    const auto weapon = PlayerWeaponInfo::Create("1", "12");
    EXPECT_EQ(weapon->RoleId, "1");
    EXPECT_EQ(weapon->WeaponId, "12");
    EXPECT_EQ(weapon->BulletPath, "Prefabs/Bullet/PlayerPellet");
    // The cell holds two guns, and the muzzle path is looked up below each of them. ShotPortCount
    // is a separate number, 3 here, and does not follow from the two paths.
    EXPECT_EQ(weapon->WeaponRelativePaths, (std::vector<std::string>{"Gun_L", "Gun_R"}));
    EXPECT_EQ(weapon->ShotPortRelativePath, "Muzzle");
    EXPECT_FLOAT_EQ(weapon->BulletSpeed, 18.0f);
    EXPECT_EQ(weapon->BulletCountPreColumn, 1);
    EXPECT_FLOAT_EQ(weapon->ShotMutBulletInterval, 0.1f);
    EXPECT_EQ(weapon->ColumnCountPerShotPort, 1);
    EXPECT_FLOAT_EQ(weapon->ColumnDistance, 0.5f);
    EXPECT_EQ(weapon->ShotPortCount, 3);
    EXPECT_FLOAT_EQ(weapon->AnglePerShotPort, 15.0f);
}

TEST_F(Weapons, PlayerWeaponChangeReloadsTheVolleyAndLosesAdditions) {
    const auto weapon = PlayerWeaponInfo::Create("1", "1");
    weapon->AddBulletSpeed(5.0f);
    weapon->AddShotPortCount(2);
    // The weapon's own speed is 20, and the addition of 5 makes it 25.
    EXPECT_FLOAT_EQ(weapon->BulletSpeed, 25.0f);

    weapon->ChangeWeaponId("13");
    EXPECT_EQ(weapon->BulletPath, "Prefabs/Bullet/PlayerBolt");
    // The speed is the new row's 26, not 26 + 5 = 31. The volley is loaded afresh, so bonuses have
    // to be added again after a change of weapon.
    EXPECT_FLOAT_EQ(weapon->BulletSpeed, 26.0f);
    EXPECT_EQ(weapon->BulletCountPreColumn, 2);
    EXPECT_EQ(weapon->ShotPortCount, 1);
}

TEST_F(Weapons, MonsterWeaponChangeKeepsTheVolleyAndSwapsPathsAndFlight) {
    const auto weapon = MonsterWeaponInfo::Create("101", "101");
    EXPECT_FLOAT_EQ(weapon->BulletSpeed, 8.0f);
    EXPECT_EQ(weapon->BulletPathType, BulletPathType::Line);
    // This addition marks the volley: 8 + 1 = 9 has to survive the change below, unlike on a
    // player's weapon.
    weapon->AddBulletSpeed(1.0f);

    weapon->ChangeWeaponId("20");
    EXPECT_EQ(weapon->BulletPath, "Prefabs/Bullet/EnemyShell");
    // The path of the bullet prefab and the way it flies come from the new weapon row, while speed
    // keeps the value it had.
    EXPECT_EQ(weapon->BulletPathType, BulletPathType::Paraboola);
    EXPECT_FLOAT_EQ(weapon->BulletSpeed, 9.0f);

    // An empty id is stored as given, but it brings no new paths, so the weapon goes on firing the
    // shells of weapon 20. WeaponId and BulletPath can therefore disagree.
    weapon->ChangeWeaponId("");
    EXPECT_EQ(weapon->WeaponId, "");
    EXPECT_EQ(weapon->BulletPath, "Prefabs/Bullet/EnemyShell");
}

// A fighter's object with the named weapon children (each holding a "Muzzle") and a
// "sprite" child carrying the animated model.
class WeaponMuzzles : public ModelWorldTest {
protected:
    // The children carry the names that the player's weapon row looks for. Leaving a name out of
    // the list gives a fighter that lacks that gun, and an empty list leaves just the model.
    static GameObject* Fighter(const std::vector<std::string>& guns) {
        GameObject* fighter = GameObject::Create("Fighter");
        for (const std::string& gun : guns) {
            GameObject* weapon = GameObject::Create(gun);
            weapon->GetTransform()->SetParent(fighter->GetTransform(), false);
            GameObject::Create("Muzzle")->GetTransform()->SetParent(weapon->GetTransform(), false);
        }
        // This child is the start point expected when an index has no muzzle.
        GameObject* sprite = GameObject::Create("sprite");
        sprite->GetTransform()->SetParent(fighter->GetTransform(), false);
        sprite->AddComponent<engine::Animator>();
        return fighter;
    }
    static Transform* Child(GameObject* fighter, const char* path) {
        return fighter->GetTransform()->Find(path);
    }
};

TEST_F(WeaponMuzzles, ShotsLeaveFromTheIndexedMuzzleAndElseFromTheModel) {
    GameObject* fighter = Fighter({"Gun_L", "Gun_R"});
    const auto weapon = PlayerWeaponInfo::Create("1", "1");
    // Binding collects the muzzles in the order of WeaponRelativePaths, so index 0 belongs to
    // Gun_L and index 1 to Gun_R. It needs the children to exist already.
    weapon->SetShotPortTransforms(fighter);

    weapon->SetShorPortTransformsIndex(0);
    EXPECT_EQ(weapon->GetShotPortTransform(), Child(fighter, "Gun_L/Muzzle"));
    weapon->SetShorPortTransformsIndex(1);
    EXPECT_EQ(weapon->GetShotPortTransform(), Child(fighter, "Gun_R/Muzzle"));
    // With two muzzles, 2 is one past the end and -1 lies before the start. Both are accepted by
    // the setter and lead to the model when the start point is asked for, not to a null.
    weapon->SetShorPortTransformsIndex(2);
    EXPECT_EQ(weapon->GetShotPortTransform(), Child(fighter, "sprite"));
    weapon->SetShorPortTransformsIndex(-1);
    EXPECT_EQ(weapon->GetShotPortTransform(), Child(fighter, "sprite"));
}

TEST_F(WeaponMuzzles, BindingAgainAppendsTheSameMuzzlesAgain) {
    GameObject* fighter = Fighter({"Gun_L", "Gun_R"});
    const auto weapon = PlayerWeaponInfo::Create("1", "1");
    weapon->SetShotPortTransforms(fighter);
    // Binding does not clear what was collected before. The list becomes Gun_L, Gun_R, Gun_L,
    // Gun_R.
    weapon->SetShotPortTransforms(fighter);

    // After a single binding index 2 would fall back to the model; here it finds the muzzle of
    // Gun_L again. Code that counts on the fallback must bind a weapon once.
    weapon->SetShorPortTransformsIndex(2);
    EXPECT_EQ(weapon->GetShotPortTransform(), Child(fighter, "Gun_L/Muzzle"));
    weapon->SetShorPortTransformsIndex(3);
    EXPECT_EQ(weapon->GetShotPortTransform(), Child(fighter, "Gun_R/Muzzle"));
}

TEST_F(WeaponMuzzles, IndexOneWithOneMuzzleFiresFromTheModel) {
    GameObject* fighter = Fighter({"Gun_L"});
    const auto weapon = PlayerWeaponInfo::Create("1", "1");  // looks for Gun_L and Gun_R
    weapon->SetShotPortTransforms(fighter);
    // Gun_R is missing on this fighter, so there is no second muzzle to give. The missing child is
    // no error: the shot leaves from the model instead.
    weapon->SetShorPortTransformsIndex(1);
    EXPECT_EQ(weapon->GetShotPortTransform(), Child(fighter, "sprite"));
}

TEST_F(WeaponMuzzles, AnUnboundWeaponFiresFromTheHeroAndKeepsIt) {
    GameObject* hero = Fighter({});
    // The hero comes from a hook that is called when the start point is needed, so it can be
    // installed before or after the weapon is created.
    ModelHooks::HeroObject() = [hero] { return hero; };
    const auto weapon = MonsterWeaponInfo::Create("101", "101");

    EXPECT_EQ(weapon->GetShotPortTransform(), Child(hero, "sprite"));
    // The first request has stored the hero in the weapon. With the hook gone the second request
    // still finds the same object, so the order of the two requests and this line matters.
    ModelHooks::HeroObject() = nullptr;
    EXPECT_EQ(weapon->GetShotPortTransform(), Child(hero, "sprite"));
}

TEST_F(WeaponMuzzles, NoFighterAndNoHeroGiveNoStartPoint) {
    const auto weapon = MonsterWeaponInfo::Create("101", "101");
    engine::LogCapture capture;
    // Both the log capture and the recorder have to be in place before the request, since the
    // reports are made during it.
    testsupport::AssertRecorder uninstalled;
    // This is the one case in these tests where the start point is null: nothing bound, no hero to
    // fall back on. A caller has to be ready for it.
    EXPECT_EQ(weapon->GetShotPortTransform(), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "no fighter object"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "ModelHooks.HeroObject: nothing is installed"));
}

TEST_F(WeaponMuzzles, TargetPositionIsNotedWhenSetAndKeptWhenCleared) {
    GameObject* target = GameObject::Create("Target");
    target->GetTransform()->SetPosition({1.0f, 2.0f, 3.0f});
    const auto weapon = PlayerWeaponInfo::Create("1", "1");

    weapon->SetBattleTargetTransform(target->GetTransform());
    // The target moves after it was set. The noted position stays at (1, 2, 3), because it was
    // copied at the moment of setting and does not follow the transform.
    target->GetTransform()->SetPosition({9.0f, 9.0f, 9.0f});
    EXPECT_EQ(weapon->BattleTargetTransform.Get(), target->GetTransform());
    EXPECT_EQ(weapon->BattleTargetTransformLastPos, engine::Vector3(1.0f, 2.0f, 3.0f));

    // Clearing drops the target but leaves the last position, so a shot still has a point to aim
    // at when its target is gone. Writing a zero position here would lose it.
    weapon->SetBattleTargetTransform(nullptr);
    EXPECT_EQ(weapon->BattleTargetTransform.Get(), nullptr);
    EXPECT_EQ(weapon->BattleTargetTransformLastPos, engine::Vector3(1.0f, 2.0f, 3.0f));
}

}  // namespace
}  // namespace modeltest
