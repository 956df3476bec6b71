// Fighter roles: what a role row fills in, a monster's hit points scaled by the level, and
// the order in which battle skills are made, applied, stored and stopped.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "RecordingSkill.h"
#include "engine/core/Boundary.h"
#include "tests/support/AssertRecorder.h"
#include "engine/core/Log.h"
#include "model/ModelHooks.h"
#include "model/MonsterRoleInfo.h"
#include "model/MonsterWeaponInfo.h"
#include "model/PlayerRoleInfo.h"

namespace modeltest {
namespace {

// Hand-made fighters: role 900 (7/7 hit points) with the skills "3", "", "4".
const std::map<std::string, std::string> kFighterTables = {
    {"Role_RoleData",
     "ID,Type,AttributeId,InitSkillIds,PrefabPath,WeaponId,HitEffectId,fireDelay\n"
     "900,2,900,\"3,,4\",Prefabs/Enemy/Walker,101,skill,0.25\n"},
    {"Attribute_AttributeData",
     "ID,Hp,MaxHp,Defense,Attack,AttackSpeed,AttackDistance,LifeCount,CritRate,KillRate,MoveSpeed\n"
     "900,7,7,1,10,1,10,1,0,0,2\n"},
};

class Roles : public ModelTest {
protected:
    // The hand-made fighter 900, its skills made as RecordingSkills that write into `journal`.
    std::shared_ptr<MonsterRoleInfo> FighterWithRecordedSkills() {
        // Both steps come before Create, which reads the role and attribute rows. The skills
        // themselves are made later, when a battle method asks the factory for them.
        UseTables(kFighterTables);
        UseRecordingSkills(journal);
        return MonsterRoleInfo::Create("900");
    }

    // The skills hold a plain pointer to this vector and the factories a reference to it, so it
    // has to outlive them. As a member of the fixture it is still there when the roles local to a
    // test are destroyed.
    std::vector<std::string> journal;
};

// The list holds shared weapons, so a speed added by a skill shows in the test's own copy of the
// pointers. Weapon 101 starts with bullet speed 8.
std::shared_ptr<WeaponInfoList> TwoMonsterWeapons() {
    return std::make_shared<WeaponInfoList>(
        WeaponInfoList{MonsterWeaponInfo::Create("101", "101"), MonsterWeaponInfo::Create("102", "20")});
}

TEST_F(Roles, PlayerRowFillsTheRoleWithItsOwnWeapon) {
    const auto role = PlayerRoleInfo::Create("1");
    EXPECT_EQ(role->Id, "1");
    EXPECT_EQ(role->RoleType, static_cast<int>(ROLEINFO_TYPE::PLAYER));
    EXPECT_EQ(role->InitAttributeId, "1");
    EXPECT_EQ(role->InitSkillIds, (std::vector<std::string>{""}));  // an empty cell gives one empty id
    EXPECT_EQ(role->InitWeaponId, "1");
    EXPECT_EQ(role->HitEffectId, "skill");
    EXPECT_FLOAT_EQ(role->FireDelay, 0.1f);
    // Creating a role only notes its skill ids. The skill objects and the list of opposing weapons
    // come with the battle methods, so both are still empty here.
    EXPECT_TRUE(role->skillInfoList.empty());
    EXPECT_EQ(role->enemyWeaponInfos, nullptr);
    ASSERT_NE(role->WeaponInfo, nullptr);
    EXPECT_EQ(role->WeaponInfo->WeaponId, "1");
    EXPECT_EQ(role->RoleAttributes->Attack, 40);
}

TEST_F(Roles, BossRowKeepsItsSkillsInCellOrder) {
    const auto boss = MonsterRoleInfo::Create("1003");
    EXPECT_EQ(boss->RoleType, static_cast<int>(ROLEINFO_TYPE::BOSS));
    // The order of the ids matters, because skills are made, applied and stopped in the order of
    // this list.
    EXPECT_EQ(boss->InitSkillIds, (std::vector<std::string>{"601", "603"}));
    EXPECT_EQ(boss->WeaponInfo->WeaponId, "1003");
    // The weapon is created with the id of its role as well as its own id; for this boss the two
    // are the same text.
    EXPECT_EQ(boss->WeaponInfo->RoleId, "1003");
}

TEST_F(Roles, MonsterHitPointsFollowTheLevelRatioTruncated) {
    UseTables(kFighterTables);
    struct Case {
        float ratio;
        int hitPoints;
    };
    // The product is cut, not rounded: 7 * 1.5 = 10.5 gives 10 and 7 * 2.9 = 20.3 gives 20. A
    // ratio of 0 gives a monster with 0 hit points and a maximum of 0.
    for (const Case c : {Case{1.5f, 10}, Case{1.0f, 7}, Case{2.9f, 20}, Case{0.0f, 0}}) {
        SCOPED_TRACE(c.ratio);
        // The ratio is read while the monster is being created, so the hook is set before each
        // Create. Current and maximum hit points are scaled alike, which keeps a new monster at
        // full health.
        ModelHooks::MonsterBloodRation() = [c] { return c.ratio; };
        const auto monster = MonsterRoleInfo::Create("900");
        EXPECT_EQ(monster->RoleAttributes->Hp, c.hitPoints);
        EXPECT_EQ(monster->RoleAttributes->MaxHp, c.hitPoints);
    }
    ModelHooks::MonsterBloodRation() = nullptr;
    testsupport::AssertRecorder uninstalled;
    EXPECT_EQ(MonsterRoleInfo::Create("900")->RoleAttributes->Hp, 7);  // the table's, reported
    EXPECT_TRUE(engine::WasReportedUninstalled("ModelHooks.MonsterBloodRation"));
}

TEST_F(Roles, EmptySkillEntriesAreKeptAndSkipped) {
    const auto monster = FighterWithRecordedSkills();
    EXPECT_EQ(monster->InitSkillIds, (std::vector<std::string>{"3", "", "4"}));

    // An empty id ends the call before a skill is made, so nothing is applied and no null entry
    // lands in skillInfoList.
    monster->AddPlayerSkillOnBattle("");
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(monster->skillInfoList.empty());
}

TEST_F(Roles, HeroCopyStoresTheMonsterWeaponsBeforeApplyingItsSkillsInFull) {
    const auto role = FighterWithRecordedSkills();
    const auto enemies = TwoMonsterWeapons();

    // The role is a monster by type but is taken through the player's path here, which makes its
    // skills with the CreatePlayerSkill factory.
    role->InitPlayerSkillOnBattle(enemies);

    // listStored is read inside Apply, so true proves that the role already held the weapons when
    // its first skill ran. A skill that looks them up through its owner depends on this order. The
    // empty middle id leaves no line.
    EXPECT_EQ(journal, (std::vector<std::string>{"apply 3 behaviours=true enemies=2 listStored=true",
                                                 "apply 4 behaviours=true enemies=2 listStored=true"}));
    EXPECT_EQ(role->enemyWeaponInfos, enemies);
    ASSERT_EQ(role->skillInfoList.size(), 2u);
    // Attack starts at 10 in the hand-made row and each of the two skills adds 1.
    EXPECT_EQ(role->RoleAttributes->Attack, 12);
    EXPECT_FLOAT_EQ((*enemies)[0]->BulletSpeed, 10.0f);  // 8 and one per skill
}

TEST_F(Roles, MonsterAppliesItsSkillsWithoutBehavioursAndStoresTheListAfter) {
    const auto monster = FighterWithRecordedSkills();
    const auto heroWeapons = TwoMonsterWeapons();

    monster->InitEnemySkillOnBattle(heroWeapons, nullptr, nullptr);

    // On this path a skill gets the weapons as an argument, but its owner's list is still null
    // while it runs. The list is stored once both skills have been applied.
    EXPECT_EQ(journal, (std::vector<std::string>{"apply 3 behaviours=false enemies=2 listStored=false",
                                                 "apply 4 behaviours=false enemies=2 listStored=false"}));
    EXPECT_EQ(monster->enemyWeaponInfos, heroWeapons);
    EXPECT_EQ(monster->skillInfoList.size(), 2u);
}

TEST_F(Roles, ApplyingAHeldSkillAgainAddsItsChangesAgainWithoutStoringTheList) {
    const auto monster = FighterWithRecordedSkills();
    // A null list is accepted: the skills still raise the attack from 10 to 12 and skip the
    // weapons.
    monster->InitEnemySkillOnBattle(nullptr, nullptr, nullptr);
    journal.clear();
    const auto heroWeapons = TwoMonsterWeapons();

    // The skill is applied once more, not made anew, and its change adds up: 12 becomes 13. The
    // null skill in the next call is ignored and leaves no line in the journal.
    monster->ApplySkillOnBattle(monster->skillInfoList[0], heroWeapons);
    monster->ApplySkillOnBattle(nullptr, heroWeapons);

    EXPECT_EQ(journal, (std::vector<std::string>{"apply 3 behaviours=true enemies=2 listStored=false"}));
    EXPECT_EQ(monster->RoleAttributes->Attack, 13);
    // Only the two Init methods tested above store the list. Applying a single skill passes the
    // weapons on and leaves the role's own pointer null.
    EXPECT_EQ(monster->enemyWeaponInfos, nullptr);
}

TEST_F(Roles, AllSkillsStopInTheOrderTheyWereApplied) {
    const auto monster = FighterWithRecordedSkills();
    monster->InitEnemySkillOnBattle(nullptr, nullptr, nullptr);
    // The apply lines are dropped so that the journal holds nothing but the stops.
    journal.clear();

    monster->AllSkillsStop();
    EXPECT_EQ(journal, (std::vector<std::string>{"stop 3", "stop 4"}));
}

TEST_F(Roles, WithoutASkillFactoryNoSkillIsMade) {
    const auto role = PlayerRoleInfo::Create("1");
    engine::LogCapture capture;
    // The recorder starts after the role is created, so the one failure counted below comes from
    // the skill call alone. The id "12" is not empty, which is what takes the call as far as the
    // factory.
    testsupport::AssertRecorder uninstalled;
    role->AddPlayerSkillOnBattle("12");
    EXPECT_TRUE(role->skillInfoList.empty());
    EXPECT_TRUE(
        capture.Contains(engine::LogLevel::Error, "ModelHooks.CreatePlayerSkill: nothing is installed"));
    EXPECT_EQ(uninstalled.Failures(), 1);
}

}  // namespace
}  // namespace modeltest
