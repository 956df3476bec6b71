// Every table's columns in their documented order and encoding, read through the table
// manager. Each fixture spells one row column by column with distinct values, so a
// swapped or mistyped column shows up as a wrong field.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "framework/config/Language_ComparisonTableModel.h"
#include "framework/config/LocalModelManager.h"

using tabletest::Bytes;
using tabletest::ScratchContent;

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with a manager that has
// loaded nothing. A test must write its table before asking the manager for it, because asking is
// what reads the file.
class TableColumns : public ::testing::Test {
protected:
    // One row preceded by the count 1 and a row length field.
    void WriteOneRow(std::string_view table, const Bytes& fields) {
        Bytes file;
        // The length field counts its own two bytes as well as the columns. For two Int32 columns
        // that is 8 + 2 = 10, and the whole file is 4 + 2 + 8 = 14 bytes. Being 16-bit, it limits
        // the columns of a row to 32765 bytes.
        file.Int32(1).Int16(static_cast<int16_t>(fields.Size() + 2));
        // The header bytes are copied so that the columns can be appended right behind them, which
        // leaves the caller's fields unchanged.
        std::vector<uint8_t> bytes = file.Data();
        bytes.insert(bytes.end(), fields.Data().begin(), fields.Data().end());
        content.WriteTable(table, bytes);
    }

    // Declared before the manager, so the scratch content is in place before the manager is built
    // and is removed only after the manager is gone.
    ScratchContent content;
    LocalModelManager manager;
};

}  // namespace

// LifeCount is an integer between floats of the same width. Decoding it as a float would leave
// every later column aligned and spoil only this field, turning 2 into roughly 2.8e-45, so each
// field has to be checked by value.
TEST_F(TableColumns, Attribute_AttributeData) {
    WriteOneRow("Attribute_AttributeData", Bytes()
                                               .Text("101")
                                               .Int32(90)
                                               .Int32(95)
                                               .Int32(3)
                                               .Int32(12)
                                               .Float(1.25f)
                                               .Float(9.5f)
                                               .Int32(2)
                                               .Float(0.05f)
                                               .Float(0.125f)
                                               .Float(3.5f));
    // The key is the first column and is text here, so the lookup takes "101" in quotes.
    const auto* row = manager.GetAttribute_AttributeDataModelInstance().GetElementById("101");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Hp, 90);
    EXPECT_EQ(row->MaxHp, 95);
    EXPECT_EQ(row->Defense, 3);
    EXPECT_EQ(row->Attack, 12);
    // Floats are compared exactly. Even 0.05f, which has no exact binary form, must come back as
    // the very float that was written.
    EXPECT_EQ(row->AttackSpeed, 1.25f);
    EXPECT_EQ(row->AttackDistance, 9.5f);
    EXPECT_EQ(row->LifeCount, 2);
    EXPECT_EQ(row->CritRate, 0.05f);
    EXPECT_EQ(row->KillRate, 0.125f);
    EXPECT_EQ(row->MoveSpeed, 3.5f);
}

TEST_F(TableColumns, Attribute_AttributeName) {
    // The key looks like a number but is encoded as text. Writing it as an Int32 would make the
    // reader take those bytes for the start of a string.
    WriteOneRow("Attribute_AttributeName", Bytes().Text("3").Text("Defense").Int32(1));
    const auto* row = manager.GetAttribute_AttributeNameModelInstance().GetElementById("3");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->NameId, "Defense");
    EXPECT_EQ(row->Type, 1);
}

// Five text columns stand between Type and fireDelay. The final float reads back as 0.35 only if
// the reader has stepped over each text by its right length.
TEST_F(TableColumns, Role_RoleData) {
    WriteOneRow("Role_RoleData", Bytes()
                                     .Text("1001")
                                     .Int32(3)
                                     .Text("a1001")
                                     .Text("601,602")
                                     .Text("Prefabs/Enemy/Boss1001")
                                     .Text("w1001")
                                     .Text("hit")
                                     .Float(0.35f));
    const auto* row = manager.GetRole_RoleDataModelInstance().GetElementById("1001");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Type, 3);
    EXPECT_EQ(row->AttributeId, "a1001");
    // The list stays one string with its comma; the table layer does not split it into ids.
    EXPECT_EQ(row->InitSkillIds, "601,602");
    EXPECT_EQ(row->PrefabPath, "Prefabs/Enemy/Boss1001");
    EXPECT_EQ(row->WeaponId, "w1001");
    EXPECT_EQ(row->HitEffectId, "hit");
    EXPECT_EQ(row->fireDelay, 0.35f);
}

// Integers and floats mostly alternate here, so swapping two neighbouring numbers usually gives a
// nonsense value. BulletPathType and BulletCountPreColumn are the one adjacent pair of numbers
// with the same type, and only their values 1 and 2 tell them apart.
TEST_F(TableColumns, Weapon_WeaponData) {
    WriteOneRow("Weapon_WeaponData", Bytes()
                                         .Text("12")
                                         .Text("Prefabs/Weapon/Cannon")
                                         .Text("Prefabs/Bullet/PlayerPellet")
                                         .Text("Gun_L,Gun_R")
                                         .Float(16.5f)
                                         .Int32(1)
                                         .Int32(2)
                                         .Float(0.08f)
                                         .Int32(3)
                                         .Float(0.45f)
                                         .Int32(5)
                                         .Float(12.5f)
                                         .Text("Muzzle"));
    const auto* row = manager.GetWeapon_WeaponDataModelInstance().GetElementById("12");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->PrefabPath, "Prefabs/Weapon/Cannon");
    EXPECT_EQ(row->BulletPath, "Prefabs/Bullet/PlayerPellet");
    EXPECT_EQ(row->WeaponRelativePaths, "Gun_L,Gun_R");
    EXPECT_EQ(row->BulletSpeed, 16.5f);
    EXPECT_EQ(row->BulletPathType, 1);
    EXPECT_EQ(row->BulletCountPreColumn, 2);
    EXPECT_EQ(row->ShotMutBulletInterval, 0.08f);
    EXPECT_EQ(row->ColumnCountPerShotPort, 3);
    EXPECT_EQ(row->ColumnDistance, 0.45f);
    EXPECT_EQ(row->ShotPortCount, 5);
    EXPECT_EQ(row->AnglePerShotPort, 12.5f);
    EXPECT_EQ(row->ShotPortRelativePath, "Muzzle");
}

// The change values are text even where they look numeric, each beside the name of the attribute
// it belongs to. One column can therefore hold "10" in one row and a fraction in another.
TEST_F(TableColumns, Skill_SkillData) {
    WriteOneRow("Skill_SkillData", Bytes()
                                       .Text("14")
                                       .Int32(1)
                                       .Text("Attack")
                                       .Text("10")
                                       .Text("ShotPortCount")
                                       .Text("2")
                                       .Text("BulletSpeed")
                                       .Text("-2.5")
                                       .Text("101,102")
                                       .Text("Skill_14")
                                       .Text("Frost")
                                       .Int32(3)
                                       .Text("Slows enemy bullets"));
    const auto* row = manager.GetSkill_SkillDataModelInstance().GetElementById("14");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Type, 1);
    EXPECT_EQ(row->ChangeAttributeName, "Attack");
    EXPECT_EQ(row->ChangeAttributeValue, "10");
    EXPECT_EQ(row->ChangeWeaponAttrName, "ShotPortCount");
    EXPECT_EQ(row->ChangeWeaponAttrValue, "2");
    EXPECT_EQ(row->ChangeEnemyWeaponAttrName, "BulletSpeed");
    // Compared as text, so the minus sign and the decimal point must survive exactly as written.
    EXPECT_EQ(row->ChangeEnemyWeaponAttrValue, "-2.5");
    EXPECT_EQ(row->SkillBehaviorIds, "101,102");
    EXPECT_EQ(row->Icon, "Skill_14");
    EXPECT_EQ(row->Name, "Frost");
    EXPECT_EQ(row->ChooseMaxNUm, 3);
    EXPECT_EQ(row->Desc, "Slows enemy bullets");
}

// StealthAppearDistance, AttackDistance, AttackRange and harm are four floats in a row. Swapping
// any two would shift nothing else, so they carry the four different values 4.5, 1.5, 2.25 and
// 1.75.
TEST_F(TableColumns, SkillBehavior_SkillBehaviorData) {
    WriteOneRow("SkillBehavior_SkillBehaviorData", Bytes()
                                                       .Text("104")
                                                       .Float(0.75f)
                                                       .Text("skill_dash")
                                                       .Text("skill")
                                                       .Int32(10)
                                                       .Int32(1)
                                                       .Float(0.5f)
                                                       .Float(6.25f)
                                                       .Int32(1)
                                                       .Float(4.5f)
                                                       .Float(1.5f)
                                                       .Float(2.25f)
                                                       .Float(1.75f)
                                                       .Int32(0));
    const auto* row = manager.GetSkillBehavior_SkillBehaviorDataModelInstance().GetElementById("104");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Duration, 0.75f);
    EXPECT_EQ(row->ActionName, "skill_dash");
    EXPECT_EQ(row->ActionConditonName, "skill");
    EXPECT_EQ(row->ActionConditonValue, 10);
    EXPECT_EQ(row->MoveType, 1);
    EXPECT_EQ(row->MoveTime, 0.5f);
    EXPECT_EQ(row->MoveDistance, 6.25f);
    EXPECT_EQ(row->StealthType, 1);
    EXPECT_EQ(row->StealthAppearDistance, 4.5f);
    EXPECT_EQ(row->AttackDistance, 1.5f);
    EXPECT_EQ(row->AttackRange, 2.25f);
    EXPECT_EQ(row->harm, 1.75f);
    EXPECT_EQ(row->RangeType, 0);
}

// The key is an Int32, so the lookup takes a number, while WeaponId at the end is text. Both are
// written as 12 but in different encodings: the first is compared as a number, the last as "12".
TEST_F(TableColumns, Equipment_EquipBasic) {
    WriteOneRow("Equipment_EquipBasic", Bytes()
                                            .Int32(12)
                                            .Int32(1)
                                            .Text("cannon")
                                            .Text("Drop_Weapon")
                                            .Text("Spread Cannon")
                                            .Text("Fires a fan")
                                            .Text("Equip_12")
                                            .Text("HeroHeavy")
                                            .Text("12"));
    const auto* row = manager.GetEquipment_EquipBasicModelInstance().GetElementById(12);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->typeID, 1);
    EXPECT_EQ(row->modelName, "cannon");
    EXPECT_EQ(row->PrefablName, "Drop_Weapon");
    EXPECT_EQ(row->name, "Spread Cannon");
    EXPECT_EQ(row->desc, "Fires a fan");
    EXPECT_EQ(row->icon, "Equip_12");
    EXPECT_EQ(row->ControllerName, "HeroHeavy");
    EXPECT_EQ(row->WeaponId, "12");
}

// The id 213 is looked up as it stands; basicID 21 and quality 3 come from columns of their own
// and are not taken from its digits. The two property lists are kept as raw text, separators
// included.
TEST_F(TableColumns, Equipment_EquipConfig) {
    WriteOneRow("Equipment_EquipConfig",
                Bytes().Int32(213).Int32(21).Int32(3).Text("2,120;3,6").Text("2,10").Int32(1).Int32(30));
    const auto* row = manager.GetEquipment_EquipConfigModelInstance().GetElementById(213);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->basicID, 21);
    EXPECT_EQ(row->quality, 3);
    EXPECT_EQ(row->initProps, "2,120;3,6");
    EXPECT_EQ(row->upgradeProps, "2,10");
    EXPECT_EQ(row->upgradePropsType, 1);
    EXPECT_EQ(row->maxLv, 30);
}

// The smallest row of these tables, with two integers. Despite its name, index is not the key: it
// is the second column, so the row is found by 5 and index holds 480.
TEST_F(TableColumns, Equipment_EquipUpgradeCost) {
    WriteOneRow("Equipment_EquipUpgradeCost", Bytes().Int32(5).Int32(480));
    const auto* row = manager.GetEquipment_EquipUpgradeCostModelInstance().GetElementById(5);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->index, 480);
}

// The id is an integer here, whereas the role table has the same digits as text. The two lookups
// therefore take different argument types, 1001 here and "1001" there.
TEST_F(TableColumns, Drop_DropBoss) {
    WriteOneRow("Drop_DropBoss", Bytes().Int32(1001).Int32(300).Text("112,1;212,1"));
    const auto* row = manager.GetDrop_DropBossModelInstance().GetElementById(1001);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Gold, 300);
    EXPECT_EQ(row->EquipList, "112,1;212,1");
}

// The key differs from both integers beside it. If another column were read as the key, the lookup
// of 2 would find no row and the null check would stop the test.
TEST_F(TableColumns, Drop_DropEquipment) {
    WriteOneRow("Drop_DropEquipment", Bytes().Int32(2).Int32(1).Int32(3).Text("111,5;211,5"));
    const auto* row = manager.GetDrop_DropEquipmentModelInstance().GetElementById(2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->intervalInning, 1);
    EXPECT_EQ(row->dropLv, 3);
    EXPECT_EQ(row->equipList, "111,5;211,5");
}

// Values such as 2 occur in several columns, but within each run of neighbouring integers they
// differ: 15, 2, 1, then 1003, 5, then 2, 6, 3, then 80, 2. A swap inside a run, which would leave
// the later columns aligned, therefore still shows up.
TEST_F(TableColumns, Z_Map_mapData) {
    WriteOneRow("Z_Map_mapData", Bytes()
                                     .Int32(15)
                                     .Int32(2)
                                     .Int32(1)
                                     .Text("Desert Ruins")
                                     .Int32(1003)
                                     .Int32(5)
                                     .Text("2")
                                     .Text("201,6;202,4")
                                     .Int32(2)
                                     .Int32(6)
                                     .Int32(3)
                                     .Text("1,2,3,4,5")
                                     .Int32(80)
                                     .Int32(2)
                                     .Float(1.75f)
                                     .Text("1,10;2,10|3,10|12,5"));
    const auto* row = manager.GetZ_Map_mapDataModelInstance().GetElementById(15);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ThemeId, 2);
    EXPECT_EQ(row->PreThemeNum, 1);
    EXPECT_EQ(row->ThemeName, "Desert Ruins");
    EXPECT_EQ(row->BossId, 1003);
    EXPECT_EQ(row->LevelNum, 5);
    // LevelType is text although it holds a digit, unlike LevelNum just before it.
    EXPECT_EQ(row->LevelType, "2");
    EXPECT_EQ(row->Monster, "201,6;202,4");
    EXPECT_EQ(row->EnemyMinNum, 2);
    EXPECT_EQ(row->EnemyMaxNum, 6);
    EXPECT_EQ(row->EnemyAppearInterval, 3);
    EXPECT_EQ(row->LevelPrefabId, "1,2,3,4,5");
    EXPECT_EQ(row->DropWalletNum, 80);
    EXPECT_EQ(row->DropBloodNum, 2);
    EXPECT_EQ(row->MonsterBloodRatio, 1.75f);
    // Semicolons, bars and commas all come back untouched; splitting this value is left to whoever
    // uses the row.
    EXPECT_EQ(row->ChooseSkill, "1,10;2,10|3,10|12,5");
}

// The row's own id and BoxId are separate columns. With 4 and 2 they cannot be mistaken for each
// other, and the row is found by the first.
TEST_F(TableColumns, ShoppingMall_BoxData) {
    WriteOneRow("ShoppingMall_BoxData", Bytes().Int32(4).Int32(2).Text("113,6;214,1"));
    const auto* row = manager.GetShoppingMall_BoxDataModelInstance().GetElementById(4);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->BoxId, 2);
    EXPECT_EQ(row->EquipIdAndWeight, "113,6;214,1");
}

// All three columns are integers, so no order of them could fail to decode. Only the distinct
// values 3, 2 and 212 reveal a swap.
TEST_F(TableColumns, Result_Reward_Data) {
    WriteOneRow("Result_Reward_Data", Bytes().Int32(3).Int32(2).Int32(212));
    const auto* row = manager.GetResult_Reward_DataModelInstance().GetElementById(3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->RewardType, 2);
    EXPECT_EQ(row->NumOrEquipId, 212);
}

// Four integers stand in a row with the values 2, 3, 1 and 0. The two flags among them are plain
// integers, not bools, and are set to opposite values so that exchanging them is noticed.
TEST_F(TableColumns, Z_Audio_audioData) {
    WriteOneRow("Z_Audio_audioData", Bytes()
                                         .Int32(6)
                                         .Text("Sounds/shoot")
                                         .Float(0.75f)
                                         .Int32(2)
                                         .Int32(3)
                                         .Int32(1)
                                         .Int32(0)
                                         .Float(0.5f)
                                         .Int32(4)
                                         .Text("1;2"));
    const auto* row = manager.GetZ_Audio_audioDataModelInstance().GetElementById(6);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Path, "Sounds/shoot");
    EXPECT_EQ(row->Volume, 0.75f);
    EXPECT_EQ(row->Type, 2);
    EXPECT_EQ(row->GroupType, 3);
    EXPECT_EQ(row->IsLoop, 1);
    EXPECT_EQ(row->IsIgnoreTimeScale, 0);
    EXPECT_EQ(row->SpatialBlend, 0.5f);
    EXPECT_EQ(row->TriggerEventType, 4);
    EXPECT_EQ(row->StopGroupTypes, "1;2");
}

// Every column is text, the key included, so the start of each one depends on the length of those
// before it. A wrong length in the key would already make the lookup fail.
TEST_F(TableColumns, Effect_EffectData) {
    WriteOneRow("Effect_EffectData", Bytes().Text("suitong").Text("a7").Text("Prefabs/Effect/suitong"));
    const auto* row = manager.GetEffect_EffectDataModelInstance().GetElementById("suitong");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->AudioId, "a7");
    EXPECT_EQ(row->PrefabPath, "Prefabs/Effect/suitong");
}

namespace {

// id, notes, then the fourteen languages in file order.
Bytes LanguageRow() {
    // Both language tests write this same row, so the two models are checked against identical
    // bytes. Each text is a short code unlike the others; with the id and the notes the row has
    // sixteen columns.
    Bytes fields;
    fields.Int32(1).Text("login title");
    for (const char* text :
         {"en", "zh", "it", "es", "tr", "ar", "hi", "pt", "zh-tw", "de", "fr", "ko", "ja", "ru"}) {
        fields.Text(text);
    }
    return fields;
}

// Both models return this row type, so one helper serves them. On a null row the assertion leaves
// the helper before any field is read.
void ExpectLanguageColumns(const LocalModels::Bean::Language_ComparisonTable* row) {
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->notes, "login title");
    EXPECT_EQ(row->english, "en");
    EXPECT_EQ(row->chinese, "zh");
    EXPECT_EQ(row->italian, "it");
    EXPECT_EQ(row->spanish, "es");
    EXPECT_EQ(row->turkish, "tr");
    EXPECT_EQ(row->arabic, "ar");
    // The column named india receives the seventh language text, "hi".
    EXPECT_EQ(row->india, "hi");
    EXPECT_EQ(row->portuguese, "pt");
    EXPECT_EQ(row->traditionalchinese, "zh-tw");
    EXPECT_EQ(row->german, "de");
    EXPECT_EQ(row->french, "fr");
    EXPECT_EQ(row->korean, "ko");
    EXPECT_EQ(row->japanese, "ja");
    EXPECT_EQ(row->russian, "ru");
}

}  // namespace

TEST_F(TableColumns, Z_Language_ComparisonTable) {
    WriteOneRow("Z_Language_ComparisonTable", LanguageRow());
    ExpectLanguageColumns(manager.GetZ_Language_ComparisonTableModelInstance().GetElementById(1));
}

TEST_F(TableColumns, Language_ComparisonTableReadsTheSameFile) {
    // The file is written under the Z_ name although the model tested here lacks that prefix,
    // since that is the file it reads.
    WriteOneRow("Z_Language_ComparisonTable", LanguageRow());
    // Built directly and not through the manager, and only after the row has been written, so it
    // cannot look for the file too early.
    LocalModels::Model::Language_ComparisonTableModel model;
    ExpectLanguageColumns(model.GetElementById(1));
}

TEST_F(TableColumns, SameTableTwiceReadsItsFileOnce) {
    WriteOneRow("Equipment_EquipUpgradeCost", Bytes().Int32(1).Int32(100));
    // Taken by reference, because the test compares addresses: a copy would differ from the second
    // result even if the manager kept a single model.
    auto& first = manager.GetEquipment_EquipUpgradeCostModelInstance();
    // The file goes away before any row is looked up. The getter itself must therefore have read
    // the table, and a second read would find nothing, so getting 100 below shows that the loaded
    // model is reused.
    content.RemoveTable("Equipment_EquipUpgradeCost");
    auto& second = manager.GetEquipment_EquipUpgradeCostModelInstance();
    EXPECT_EQ(&first, &second);
    ASSERT_NE(second.GetElementById(1), nullptr);
    EXPECT_EQ(second.GetElementById(1)->index, 100);
}
