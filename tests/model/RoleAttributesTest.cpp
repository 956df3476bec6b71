// The ten stats: loading from the attribute row, the clamped add operations and the
// change by name that skills and equipment use.
#include <gtest/gtest.h>

#include <climits>

#include "ModelFixture.h"
#include "model/PlayerRoleAttributes.h"
#include "model/RoleAttributes.h"

namespace modeltest {
namespace {

using AttributeTables = ModelTest;

struct ChangeCase {
    const char* name;
    const char* value;
    bool isAdd;
    int hp;
    int maxHp;
    int defense;
    int attack;
    float moveSpeed;
};

// Every case starts from 50/100 hit points, defence 10, attack 20, move speed 5.
const ChangeCase kChangeCases[] = {
    {"MaxHp", "20", true, 70, 120, 10, 20, 5.0f},   // a higher maximum heals as much
    {"MaxHp", "20", false, 30, 80, 10, 20, 5.0f},   // a lower one takes as much
    {"Attack", "-5", true, 50, 100, 10, 15, 5.0f},  // the sign of the text counts
    {"Attack", "5", false, 50, 100, 10, 15, 5.0f},
    {"Defense", "-1000", true, 50, 100, 0, 20, 5.0f},  // never below 0
    {"Hp", "1000", true, 100, 100, 10, 20, 5.0f},      // never above the maximum
    {"Hp", "-1000", true, 0, 100, 10, 20, 5.0f},
    {"MoveSpeed", "0.5", true, 50, 100, 10, 20, 5.5f},
    {"MoveSpeed", "2", false, 50, 100, 10, 20, 3.0f},
    {"Hp", "abc", true, 50, 100, 10, 20, 5.0f},      // not a number
    {"Attack", "2.5", true, 50, 100, 10, 20, 5.0f},  // not a whole number for a whole stat
    {"MoveSpeed", "x", true, 50, 100, 10, 20, 5.0f},
    {"Speed", "5", true, 50, 100, 10, 20, 5.0f},  // not one of the ten names
    {"hp", "5", true, 50, 100, 10, 20, 5.0f},     // names are exact
    {"", "5", true, 50, 100, 10, 20, 5.0f},
};

TEST_F(AttributeTables, ChangeByNameAddsTheSignedValueWithinTheClamps) {
    for (const ChangeCase& c : kChangeCases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.value + (c.isAdd ? " add" : " take"));
        RoleAttributes attributes("1");
        attributes.Hp = 50;
        attributes.MaxHp = 100;
        attributes.Defense = 10;
        attributes.Attack = 20;
        attributes.MoveSpeed = 5.0f;

        attributes.ApplyChangeAttribute(c.name, c.value, c.isAdd);

        EXPECT_EQ(attributes.Hp, c.hp);
        EXPECT_EQ(attributes.MaxHp, c.maxHp);
        EXPECT_EQ(attributes.Defense, c.defense);
        EXPECT_EQ(attributes.Attack, c.attack);
        EXPECT_FLOAT_EQ(attributes.MoveSpeed, c.moveSpeed);
    }
}

TEST_F(AttributeTables, LoweringMaxHpAloneLeavesHpAboveItUntilTheNextHeal) {
    RoleAttributes attributes("1");
    attributes.MaxHp = 100;
    attributes.Hp = 100;

    attributes.AddMaxHp(-30);
    EXPECT_EQ(attributes.Hp, 100);
    EXPECT_EQ(attributes.MaxHp, 70);

    attributes.AddHp(0);
    EXPECT_EQ(attributes.Hp, 70);
}

TEST_F(AttributeTables, WholeStatsSaturateInsteadOfOverflowing) {
    RoleAttributes attributes("1");
    attributes.Attack = INT_MAX - 1;
    attributes.AddAttack(10);
    EXPECT_EQ(attributes.Attack, INT_MAX);
    attributes.ApplyChangeAttribute("Attack", "-2147483648", false);
    EXPECT_EQ(attributes.Attack, INT_MAX);
}

TEST_F(AttributeTables, PlayerFormLoadsTheRolesAttributeRow) {
    const RoleAttributes base("1");
    EXPECT_EQ(base.Hp, 0);
    EXPECT_EQ(base.RoleId, "1");

    const PlayerRoleAttributes player("1");
    EXPECT_EQ(player.Hp, 400);
    EXPECT_EQ(player.MaxHp, 400);
    EXPECT_EQ(player.Defense, 5);
    EXPECT_EQ(player.Attack, 40);
    EXPECT_FLOAT_EQ(player.AttackSpeed, 0.6f);
    EXPECT_FLOAT_EQ(player.AttackDistance, 14.0f);
    EXPECT_EQ(player.LifeCount, 1);
    EXPECT_FLOAT_EQ(player.CritRate, 0.05f);
    EXPECT_FLOAT_EQ(player.KillRate, 0.0f);
    EXPECT_FLOAT_EQ(player.MoveSpeed, 7.0f);
}

TEST_F(AttributeTables, ChangeByPropertyIdGoesThroughTheAttributeNameTable) {
    PlayerRoleAttributes attributes("1");
    attributes.ApplyChangeAttributeByNameId("2", "30", true);  // property 2 is MaxHp
    EXPECT_EQ(attributes.MaxHp, 430);
    EXPECT_EQ(attributes.Hp, 430);

    attributes.ApplyChangeAttributeByNameId("99", "30", true);  // no such property
    EXPECT_EQ(attributes.MaxHp, 430);
    EXPECT_EQ(attributes.Attack, 40);
}

}  // namespace
}  // namespace modeltest
