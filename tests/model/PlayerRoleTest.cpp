// The persistent player role: creation at start, its encrypted keys, gold, the worn weapon
// switch and the full save on "E_PLAYER_SAVE_DATA".
#include <gtest/gtest.h>

#include <any>
#include <climits>
#include <string>

#include "tests/support/AssertRecorder.h"
#include "ModelFixture.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "framework/save/CryptoPrefs.h"
#include "model/RoleManager.h"

namespace modeltest {
namespace {

using PlayerRole = ModelTest;

// Role keys are the role id followed by the name, so gold of role "1" is under "1Gold". "PlayerId"
// has no prefix and holds the id itself.
TEST_F(PlayerRole, FirstStartWithAnEmptyStoreSavesEveryKeyOfTheRole) {
    const PlayerRoleInfo& role = StartGame();

    EXPECT_EQ(role.Gold, 0);
    EXPECT_EQ(role.RoleAttributes->Hp, 400);
    EXPECT_EQ(role.WeaponInfo->WeaponId, "1");
    for (const char* key : {"PlayerId",
                            "1Gold",
                            "1Player_Hp",
                            "1Player_MaxHp",
                            "1Player_Defense",
                            "1Player_Attack",
                            "1Player_LifeCount",
                            "1Player_AttackSpeed",
                            "1Player_AttackDistance",
                            "1Player_CritRate",
                            "1Player_KillRate",
                            "1Player_MoveSpeed",
                            "1BulletCountPreColumn",
                            "1ColumnCountPerShotPort",
                            "1ShotPortCount",
                            "1BulletSpeed",
                            "1ShotMutBulletInterval",
                            "1ColumnDistance",
                            "1AnglePerShotPort",
                            "1_KEY_EQUIPLIST",
                            "1_KEY_PLAYERLIST"}) {
        EXPECT_TRUE(CryptoPrefs::HasKey(key)) << key;
    }
    EXPECT_EQ(CryptoPrefs::GetString("PlayerId", ""), "1");
    // The fallback of -1 differs from each expected value, so a missing key cannot pass as a saved
    // one.
    EXPECT_EQ(CryptoPrefs::GetInt("1Player_Hp", -1), 400);
    EXPECT_EQ(CryptoPrefs::GetInt("1Player_Attack", -1), 40);
    EXPECT_FLOAT_EQ(CryptoPrefs::GetFloat("1Player_AttackSpeed", -1.0f), 0.6f);
    EXPECT_FLOAT_EQ(CryptoPrefs::GetFloat("1Player_MoveSpeed", -1.0f), 7.0f);
    EXPECT_FLOAT_EQ(CryptoPrefs::GetFloat("1BulletSpeed", -1.0f), 20.0f);
    EXPECT_EQ(CryptoPrefs::GetInt("1ShotPortCount", -1), 1);
    EXPECT_EQ(CryptoPrefs::GetString("1_KEY_EQUIPLIST", "x"), "");
}

// The change is signed, and expected is the total after clamping to the range from 0 to INT_MAX.
struct GoldCase {
    int start;
    int change;
    int expected;
};

class GoldChanges : public ModelTest, public ::testing::WithParamInterface<GoldCase> {};

TEST_P(GoldChanges, GoldStaysWithinZeroAndTheIntegerLimitAndIsSavedAtOnce) {
    PlayerRoleInfo& role = StartGame();
    // Sets the starting total directly; the recorder is attached afterwards, so the one event
    // counted below comes from AddGold().
    role.Gold = GetParam().start;
    EventRecorder events({std::string(EventNames::OnChangeGold)});

    role.AddGold(GetParam().change);

    EXPECT_EQ(role.Gold, GetParam().expected);
    EXPECT_EQ(CryptoPrefs::GetInt("1Gold", -1), GetParam().expected);
    ASSERT_EQ(events.All().size(), 1u);
    // This holds for clamped changes too: 30 gold with a change of -50 ends at 0, yet the event
    // carries -50.
    EXPECT_EQ(std::any_cast<int>(events.All()[0].data), GetParam().change);  // the change, not the total
}

// 30 - 50 would be -20 and becomes 0. INT_MAX - 5 + 10 does not fit an int and stops at INT_MAX,
// as does INT_MAX doubled. INT_MIN is the largest loss that can be asked for.
INSTANTIATE_TEST_SUITE_P(PlayerRole, GoldChanges,
                         ::testing::Values(GoldCase{30, -50, 0}, GoldCase{0, 25, 25},
                                           GoldCase{INT_MAX - 5, 10, INT_MAX},
                                           GoldCase{INT_MAX, INT_MAX, INT_MAX}, GoldCase{10, INT_MIN, 0}));

TEST_F(PlayerRole, GoldPickedUpIsKeptByTheNextLaunchButTheRunIsNot) {
    StartGame().AddGold(25);
    // The clone has attributes of its own: taking 100 from its Hp leaves the persistent role at
    // 400. The gold was saved by AddGold() itself, so no separate save is needed before the
    // relaunch.
    const auto battleCopy = Role().Clone();
    battleCopy->RoleAttributes->AddHp(-100);

    const PlayerRoleInfo& relaunched = Relaunch();
    EXPECT_EQ(relaunched.Gold, 25);
    EXPECT_EQ(relaunched.RoleAttributes->Hp, 400);
}

TEST_F(PlayerRole, WearingTheWeaponAlreadyInUseKeepsItAsItIs) {
    PlayerRoleInfo& role = StartGame();
    const auto weapon = role.WeaponInfo;
    // Marks this weapon object: 20 + 3 = 23. A weapon built anew would be back at 20.
    weapon->AddBulletSpeed(3.0f);

    role.SetWeaponInfoId("1");
    role.SetWeaponInfoId("");

    EXPECT_EQ(role.WeaponInfo, weapon);
    EXPECT_FLOAT_EQ(role.WeaponInfo->BulletSpeed, 23.0f);
}

// Weapon "12" starts with 3 shot ports and is raised to 5. Back on weapon "1" the count must be 1,
// so neither the item's ports nor the bonus carries over.
TEST_F(PlayerRole, TakingTheWeaponItemOffReturnsToTheOwnWeaponAndItsVolley) {
    PlayerRoleInfo& role = StartGame();
    role.SetWeaponInfoId("12");
    EXPECT_EQ(role.EquipWeaponId, "12");
    EXPECT_EQ(role.WeaponInfo->ShotPortCount, 3);
    role.WeaponInfo->AddShotPortCount(2);

    role.SetWeaponInfoId("");

    EXPECT_EQ(role.EquipWeaponId, "");
    EXPECT_EQ(role.WeaponInfo->WeaponId, "1");
    EXPECT_EQ(role.WeaponInfo->ShotPortCount, 1);
    EXPECT_FLOAT_EQ(role.WeaponInfo->BulletSpeed, 20.0f);
}

TEST_F(PlayerRole, SaveEventSavesThePersistentRoleWithOrWithoutItsText) {
    PlayerRoleInfo& role = StartGame();
    // The clone stays alive through the whole test. If it listened too, the count below would be 2
    // and its attack, 100 higher, could be written over the role's.
    const auto battleCopy = role.Clone();
    battleCopy->RoleAttributes->AddAttack(100);
    EXPECT_EQ(EventManager::Instance().ListenerCount(EventConfig::E_PLAYER_SAVE_DATA), 1);

    // Tracks what the store should hold: from 40, the two accepted events save 47 and then 54.
    int attack = role.RoleAttributes->Attack;
    for (const std::any& payload : {std::any(), std::any(std::string("equip"))}) {
        SCOPED_TRACE(payload.has_value() ? payload.type().name() : "none");
        role.RoleAttributes->AddAttack(7);
        attack += 7;
        EventManager::Instance().InvokeEvent(EventConfig::E_PLAYER_SAVE_DATA, payload);
        EXPECT_EQ(CryptoPrefs::GetInt("1Player_Attack", -1), attack);
    }
    // A payload of another type is refused at the raise: nothing is saved.
    testsupport::AssertRecorder refused;
    // The role now has 61 in memory while the store must stay at 54, so a save made in spite of
    // the refusal would show.
    role.RoleAttributes->AddAttack(7);
    EventManager::Instance().InvokeEvent(EventConfig::E_PLAYER_SAVE_DATA, std::any(5));
    EXPECT_EQ(CryptoPrefs::GetInt("1Player_Attack", -1), attack);
    // The refusal is reported as an assertion failure, which the recorder counts.
    EXPECT_EQ(refused.Failures(), 1);
}

// Dropping the role also removes its listener. Relaunch() relies on this, or a save event would
// reach the old role as well as the new one.
TEST_F(PlayerRole, ARoleGoneStopsListening) {
    StartGame();
    RoleManager::PlayerRoleInfo = nullptr;
    EXPECT_EQ(EventManager::Instance().ListenerCount(EventConfig::E_PLAYER_SAVE_DATA), 0);
}

// The type of the value selects how it is stored and read, and the key is the id plus the name:
// "Count" is kept under "1Count". An absent number reads as 0.
TEST_F(PlayerRole, PlayerValuesAreTypedAndPrefixedByTheRoleId) {
    const PlayerRoleInfo& role = StartGame();
    role.SavePlayerValue("Count", 12);
    role.SavePlayerValue("Rate", 2.5f);
    // Wrapped in std::string because a bare literal would be passed as a character pointer.
    role.SavePlayerValue("Name", std::string("knight"));

    EXPECT_EQ(CryptoPrefs::GetInt("1Count", 0), 12);
    EXPECT_EQ(role.GetPlayerValue<int>("Count"), 12);
    EXPECT_FLOAT_EQ(role.GetPlayerValue<float>("Rate"), 2.5f);
    EXPECT_EQ(role.GetPlayerValue<std::string>("Name"), "knight");
    EXPECT_EQ(role.GetPlayerValue<int>("Absent"), 0);
    EXPECT_EQ(role.GetPlayerValue<std::string>("Absent"), "");
}

}  // namespace
}  // namespace modeltest
