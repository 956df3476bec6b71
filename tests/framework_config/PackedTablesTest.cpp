// The packed tables of this build read back through the game's own reader: every row
// and every column equals the authored CSV, and the authored schema, the CSV headers
// and the row types agree on the columns and their order.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "TableFixture.h"
#include "engine/core/ContentPaths.h"
#include "framework/config/Language_ComparisonTableModel.h"
#include "framework/config/LocalModelManager.h"

using tabletest::CsvTable;
namespace Bean = LocalModels::Bean;

namespace {

using CellValue = std::variant<int32_t, float, std::string>;

template <class Row>
struct Column {
    template <class Field>
    Column(std::string columnName, Field Row::*member)
        : name(std::move(columnName)), get([member](const Row& row) { return CellValue(row.*member); }) {}
    std::string name;
    std::function<CellValue(const Row&)> get;
};

LocalModelManager& Manager() {
    static LocalModelManager manager;
    return manager;
}

// The authored text of a cell, parsed the way its column type reads.
void ExpectCell(const CellValue& read, const std::string& authored) {
    if (const auto* number = std::get_if<int32_t>(&read)) {
        int32_t expected = 0;
        const char* first = authored.data() + (authored.starts_with('+') ? 1 : 0);
        const auto [end, error] = std::from_chars(first, authored.data() + authored.size(), expected);
        ASSERT_TRUE(error == std::errc() && end == authored.data() + authored.size()) << authored;
        EXPECT_EQ(*number, expected);
    } else if (const auto* real = std::get_if<float>(&read)) {
        EXPECT_EQ(*real, std::strtof(authored.c_str(), nullptr)) << authored;
    } else {
        EXPECT_EQ(std::get<std::string>(read), authored);
    }
}

template <class Row>
void Compare(const CsvTable& csv, const std::vector<std::unique_ptr<Row>>& rows,
             const std::vector<Column<Row>>& columns) {
    std::vector<std::string> names;
    for (const auto& column : columns) names.push_back(column.name);
    ASSERT_EQ(csv.header, names) << "the CSV header and the row type's columns differ";
    ASSERT_EQ(rows.size(), csv.rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        ASSERT_EQ(csv.rows[r].size(), columns.size()) << "row " << r + 1;
        for (size_t c = 0; c < columns.size(); ++c) {
            SCOPED_TRACE(testing::Message() << "row " << r + 1 << ", column " << columns[c].name);
            ExpectCell(columns[c].get(*rows[r]), csv.rows[r][c]);
        }
    }
}

struct TableCheck {
    std::string table;
    std::string csv;
    std::function<void(const CsvTable&)> compare;
};

void PrintTo(const TableCheck& check, std::ostream* out) {
    *out << check.table;
}

// The language file is read through one row type by both its models.
const std::vector<Column<Bean::Language_ComparisonTable>>& LanguageColumns() {
    static const std::vector<Column<Bean::Language_ComparisonTable>> columns = {
        Column<Bean::Language_ComparisonTable>("id", &Bean::Language_ComparisonTable::id),
        Column<Bean::Language_ComparisonTable>("notes", &Bean::Language_ComparisonTable::notes),
        Column<Bean::Language_ComparisonTable>("english", &Bean::Language_ComparisonTable::english),
        Column<Bean::Language_ComparisonTable>("chinese", &Bean::Language_ComparisonTable::chinese),
        Column<Bean::Language_ComparisonTable>("italian", &Bean::Language_ComparisonTable::italian),
        Column<Bean::Language_ComparisonTable>("spanish", &Bean::Language_ComparisonTable::spanish),
        Column<Bean::Language_ComparisonTable>("turkish", &Bean::Language_ComparisonTable::turkish),
        Column<Bean::Language_ComparisonTable>("arabic", &Bean::Language_ComparisonTable::arabic),
        Column<Bean::Language_ComparisonTable>("india", &Bean::Language_ComparisonTable::india),
        Column<Bean::Language_ComparisonTable>("portuguese", &Bean::Language_ComparisonTable::portuguese),
        Column<Bean::Language_ComparisonTable>("traditionalchinese",
                                               &Bean::Language_ComparisonTable::traditionalchinese),
        Column<Bean::Language_ComparisonTable>("german", &Bean::Language_ComparisonTable::german),
        Column<Bean::Language_ComparisonTable>("french", &Bean::Language_ComparisonTable::french),
        Column<Bean::Language_ComparisonTable>("korean", &Bean::Language_ComparisonTable::korean),
        Column<Bean::Language_ComparisonTable>("japanese", &Bean::Language_ComparisonTable::japanese),
        Column<Bean::Language_ComparisonTable>("russian", &Bean::Language_ComparisonTable::russian)};
    return columns;
}

// Every table: its model, and how to read each column back from a row.
const std::vector<TableCheck>& TableChecks() {
    static const std::vector<TableCheck> checks = {
        {"Attribute_AttributeData", "Attribute_AttributeData",
         [](const CsvTable& csv) {
             const std::vector<Column<Bean::Attribute_AttributeData>> columns = {
                 Column<Bean::Attribute_AttributeData>("ID", &Bean::Attribute_AttributeData::ID),
                 Column<Bean::Attribute_AttributeData>("Hp", &Bean::Attribute_AttributeData::Hp),
                 Column<Bean::Attribute_AttributeData>("MaxHp", &Bean::Attribute_AttributeData::MaxHp),
                 Column<Bean::Attribute_AttributeData>("Defense", &Bean::Attribute_AttributeData::Defense),
                 Column<Bean::Attribute_AttributeData>("Attack", &Bean::Attribute_AttributeData::Attack),
                 Column<Bean::Attribute_AttributeData>("AttackSpeed",
                                                       &Bean::Attribute_AttributeData::AttackSpeed),
                 Column<Bean::Attribute_AttributeData>("AttackDistance",
                                                       &Bean::Attribute_AttributeData::AttackDistance),
                 Column<Bean::Attribute_AttributeData>("LifeCount",
                                                       &Bean::Attribute_AttributeData::LifeCount),
                 Column<Bean::Attribute_AttributeData>("CritRate", &Bean::Attribute_AttributeData::CritRate),
                 Column<Bean::Attribute_AttributeData>("KillRate", &Bean::Attribute_AttributeData::KillRate),
                 Column<Bean::Attribute_AttributeData>("MoveSpeed",
                                                       &Bean::Attribute_AttributeData::MoveSpeed)};
             return Compare(csv, Manager().GetAttribute_AttributeDataModelInstance().GetAllElements(),
                            columns);
         }},
        {"Attribute_AttributeName", "Attribute_AttributeName",
         [](const CsvTable& csv) {
             const std::vector<Column<Bean::Attribute_AttributeName>> columns = {
                 Column<Bean::Attribute_AttributeName>("ID", &Bean::Attribute_AttributeName::ID),
                 Column<Bean::Attribute_AttributeName>("NameId", &Bean::Attribute_AttributeName::NameId),
                 Column<Bean::Attribute_AttributeName>("Type", &Bean::Attribute_AttributeName::Type)};
             return Compare(csv, Manager().GetAttribute_AttributeNameModelInstance().GetAllElements(),
                            columns);
         }},
        {"Role_RoleData", "Role_RoleData",
         [](const CsvTable& csv) {
             const std::vector<Column<Bean::Role_RoleData>> columns = {
                 Column<Bean::Role_RoleData>("ID", &Bean::Role_RoleData::ID),
                 Column<Bean::Role_RoleData>("Type", &Bean::Role_RoleData::Type),
                 Column<Bean::Role_RoleData>("AttributeId", &Bean::Role_RoleData::AttributeId),
                 Column<Bean::Role_RoleData>("InitSkillIds", &Bean::Role_RoleData::InitSkillIds),
                 Column<Bean::Role_RoleData>("PrefabPath", &Bean::Role_RoleData::PrefabPath),
                 Column<Bean::Role_RoleData>("WeaponId", &Bean::Role_RoleData::WeaponId),
                 Column<Bean::Role_RoleData>("HitEffectId", &Bean::Role_RoleData::HitEffectId),
                 Column<Bean::Role_RoleData>("fireDelay", &Bean::Role_RoleData::fireDelay)};
             return Compare(csv, Manager().GetRole_RoleDataModelInstance().GetAllElements(), columns);
         }},
        {"Weapon_WeaponData", "Weapon_WeaponData",
         [](const CsvTable& csv) {
             const std::vector<Column<Bean::Weapon_WeaponData>> columns = {
                 Column<Bean::Weapon_WeaponData>("ID", &Bean::Weapon_WeaponData::ID),
                 Column<Bean::Weapon_WeaponData>("PrefabPath", &Bean::Weapon_WeaponData::PrefabPath),
                 Column<Bean::Weapon_WeaponData>("BulletPath", &Bean::Weapon_WeaponData::BulletPath),
                 Column<Bean::Weapon_WeaponData>("WeaponRelativePaths",
                                                 &Bean::Weapon_WeaponData::WeaponRelativePaths),
                 Column<Bean::Weapon_WeaponData>("BulletSpeed", &Bean::Weapon_WeaponData::BulletSpeed),
                 Column<Bean::Weapon_WeaponData>("BulletPathType", &Bean::Weapon_WeaponData::BulletPathType),
                 Column<Bean::Weapon_WeaponData>("BulletCountPreColumn",
                                                 &Bean::Weapon_WeaponData::BulletCountPreColumn),
                 Column<Bean::Weapon_WeaponData>("ShotMutBulletInterval",
                                                 &Bean::Weapon_WeaponData::ShotMutBulletInterval),
                 Column<Bean::Weapon_WeaponData>("ColumnCountPerShotPort",
                                                 &Bean::Weapon_WeaponData::ColumnCountPerShotPort),
                 Column<Bean::Weapon_WeaponData>("ColumnDistance", &Bean::Weapon_WeaponData::ColumnDistance),
                 Column<Bean::Weapon_WeaponData>("ShotPortCount", &Bean::Weapon_WeaponData::ShotPortCount),
                 Column<Bean::Weapon_WeaponData>("AnglePerShotPort",
                                                 &Bean::Weapon_WeaponData::AnglePerShotPort),
                 Column<Bean::Weapon_WeaponData>("ShotPortRelativePath",
                                                 &Bean::Weapon_WeaponData::ShotPortRelativePath)};
             return Compare(csv, Manager().GetWeapon_WeaponDataModelInstance().GetAllElements(), columns);
         }},
        {"Skill_SkillData", "Skill_SkillData",
         [](const CsvTable& csv) {
             const std::vector<Column<Bean::Skill_SkillData>> columns = {
                 Column<Bean::Skill_SkillData>("ID", &Bean::Skill_SkillData::ID),
                 Column<Bean::Skill_SkillData>("Type", &Bean::Skill_SkillData::Type),
                 Column<Bean::Skill_SkillData>("ChangeAttributeName",
                                               &Bean::Skill_SkillData::ChangeAttributeName),
                 Column<Bean::Skill_SkillData>("ChangeAttributeValue",
                                               &Bean::Skill_SkillData::ChangeAttributeValue),
                 Column<Bean::Skill_SkillData>("ChangeWeaponAttrName",
                                               &Bean::Skill_SkillData::ChangeWeaponAttrName),
                 Column<Bean::Skill_SkillData>("ChangeWeaponAttrValue",
                                               &Bean::Skill_SkillData::ChangeWeaponAttrValue),
                 Column<Bean::Skill_SkillData>("ChangeEnemyWeaponAttrName",
                                               &Bean::Skill_SkillData::ChangeEnemyWeaponAttrName),
                 Column<Bean::Skill_SkillData>("ChangeEnemyWeaponAttrValue",
                                               &Bean::Skill_SkillData::ChangeEnemyWeaponAttrValue),
                 Column<Bean::Skill_SkillData>("SkillBehaviorIds", &Bean::Skill_SkillData::SkillBehaviorIds),
                 Column<Bean::Skill_SkillData>("Icon", &Bean::Skill_SkillData::Icon),
                 Column<Bean::Skill_SkillData>("Name", &Bean::Skill_SkillData::Name),
                 Column<Bean::Skill_SkillData>("ChooseMaxNUm", &Bean::Skill_SkillData::ChooseMaxNUm),
                 Column<Bean::Skill_SkillData>("Desc", &Bean::Skill_SkillData::Desc)};
             return Compare(csv, Manager().GetSkill_SkillDataModelInstance().GetAllElements(), columns);
         }},
        {"SkillBehavior_SkillBehaviorData", "SkillBehavior_SkillBehaviorData",
         [](const CsvTable& csv) {
             const std::vector<Column<Bean::SkillBehavior_SkillBehaviorData>> columns = {
                 Column<Bean::SkillBehavior_SkillBehaviorData>("ID",
                                                               &Bean::SkillBehavior_SkillBehaviorData::ID),
                 Column<Bean::SkillBehavior_SkillBehaviorData>(
                     "Duration", &Bean::SkillBehavior_SkillBehaviorData::Duration),
                 Column<Bean::SkillBehavior_SkillBehaviorData>(
                     "ActionName", &Bean::SkillBehavior_SkillBehaviorData::ActionName),
                 Column<Bean::SkillBehavior_SkillBehaviorData>(
                     "ActionConditonName", &Bean::SkillBehavior_SkillBehaviorData::ActionConditonName),
                 Column<Bean::SkillBehavior_SkillBehaviorData>(
                     "ActionConditonValue", &Bean::SkillBehavior_SkillBehaviorData::ActionConditonValue),
                 Column<Bean::SkillBehavior_SkillBehaviorData>(
                     "MoveType", &Bean::SkillBehavior_SkillBehaviorData::MoveType),
                 Column<Bean::SkillBehavior_SkillBehaviorData>(
                     "MoveTime", &Bean::SkillBehavior_SkillBehaviorData::MoveTime),
                 Column<Bean::SkillBehavior_SkillBehaviorData>(
                     "MoveDistance", &Bean::SkillBehavior_SkillBehaviorData::MoveDistance),
                 Column<Bean::SkillBehavior_SkillBehaviorData>(
                     "StealthType", &Bean::SkillBehavior_SkillBehaviorData::StealthType),
                 Column<Bean::SkillBehavior_SkillBehaviorData>(
                     "StealthAppearDistance", &Bean::SkillBehavior_SkillBehaviorData::StealthAppearDistance),
                 Column<Bean::SkillBehavior_SkillBehaviorData>(
                     "AttackDistance", &Bean::SkillBehavior_SkillBehaviorData::AttackDistance),
                 Column<Bean::SkillBehavior_SkillBehaviorData>(
                     "AttackRange", &Bean::SkillBehavior_SkillBehaviorData::AttackRange),
                 Column<Bean::SkillBehavior_SkillBehaviorData>("harm",
                                                               &Bean::SkillBehavior_SkillBehaviorData::harm),
                 Column<Bean::SkillBehavior_SkillBehaviorData>(
                     "RangeType", &Bean::SkillBehavior_SkillBehaviorData::RangeType)};
             return Compare(csv, Manager().GetSkillBehavior_SkillBehaviorDataModelInstance().GetAllElements(),
                            columns);
         }},
        {"Equipment_EquipBasic", "Equipment_EquipBasic",
         [](const CsvTable& csv) {
             const std::vector<Column<Bean::Equipment_EquipBasic>> columns = {
                 Column<Bean::Equipment_EquipBasic>("ID", &Bean::Equipment_EquipBasic::ID),
                 Column<Bean::Equipment_EquipBasic>("typeID", &Bean::Equipment_EquipBasic::typeID),
                 Column<Bean::Equipment_EquipBasic>("modelName", &Bean::Equipment_EquipBasic::modelName),
                 Column<Bean::Equipment_EquipBasic>("PrefablName", &Bean::Equipment_EquipBasic::PrefablName),
                 Column<Bean::Equipment_EquipBasic>("name", &Bean::Equipment_EquipBasic::name),
                 Column<Bean::Equipment_EquipBasic>("desc", &Bean::Equipment_EquipBasic::desc),
                 Column<Bean::Equipment_EquipBasic>("icon", &Bean::Equipment_EquipBasic::icon),
                 Column<Bean::Equipment_EquipBasic>("ControllerName",
                                                    &Bean::Equipment_EquipBasic::ControllerName),
                 Column<Bean::Equipment_EquipBasic>("WeaponId", &Bean::Equipment_EquipBasic::WeaponId)};
             return Compare(csv, Manager().GetEquipment_EquipBasicModelInstance().GetAllElements(), columns);
         }},
        {"Equipment_EquipConfig", "Equipment_EquipConfig",
         [](const CsvTable& csv) {
             const std::vector<Column<Bean::Equipment_EquipConfig>> columns = {
                 Column<Bean::Equipment_EquipConfig>("ID", &Bean::Equipment_EquipConfig::ID),
                 Column<Bean::Equipment_EquipConfig>("basicID", &Bean::Equipment_EquipConfig::basicID),
                 Column<Bean::Equipment_EquipConfig>("quality", &Bean::Equipment_EquipConfig::quality),
                 Column<Bean::Equipment_EquipConfig>("initProps", &Bean::Equipment_EquipConfig::initProps),
                 Column<Bean::Equipment_EquipConfig>("upgradeProps",
                                                     &Bean::Equipment_EquipConfig::upgradeProps),
                 Column<Bean::Equipment_EquipConfig>("upgradePropsType",
                                                     &Bean::Equipment_EquipConfig::upgradePropsType),
                 Column<Bean::Equipment_EquipConfig>("maxLv", &Bean::Equipment_EquipConfig::maxLv)};
             return Compare(csv, Manager().GetEquipment_EquipConfigModelInstance().GetAllElements(), columns);
         }},
        {"Equipment_EquipUpgradeCost", "Equipment_EquipUpgradeCost",
         [](const CsvTable& csv) {
             const std::vector<Column<Bean::Equipment_EquipUpgradeCost>> columns = {
                 Column<Bean::Equipment_EquipUpgradeCost>("ID", &Bean::Equipment_EquipUpgradeCost::ID),
                 Column<Bean::Equipment_EquipUpgradeCost>("index", &Bean::Equipment_EquipUpgradeCost::index)};
             return Compare(csv, Manager().GetEquipment_EquipUpgradeCostModelInstance().GetAllElements(),
                            columns);
         }},
        {"Drop_DropBoss", "Drop_DropBoss",
         [](const CsvTable& csv) {
             const std::vector<Column<Bean::Drop_DropBoss>> columns = {
                 Column<Bean::Drop_DropBoss>("ID", &Bean::Drop_DropBoss::ID),
                 Column<Bean::Drop_DropBoss>("Gold", &Bean::Drop_DropBoss::Gold),
                 Column<Bean::Drop_DropBoss>("EquipList", &Bean::Drop_DropBoss::EquipList)};
             return Compare(csv, Manager().GetDrop_DropBossModelInstance().GetAllElements(), columns);
         }},
        {"Drop_DropEquipment", "Drop_DropEquipment",
         [](const CsvTable& csv) {
             const std::vector<Column<Bean::Drop_DropEquipment>> columns = {
                 Column<Bean::Drop_DropEquipment>("ID", &Bean::Drop_DropEquipment::ID),
                 Column<Bean::Drop_DropEquipment>("intervalInning",
                                                  &Bean::Drop_DropEquipment::intervalInning),
                 Column<Bean::Drop_DropEquipment>("dropLv", &Bean::Drop_DropEquipment::dropLv),
                 Column<Bean::Drop_DropEquipment>("equipList", &Bean::Drop_DropEquipment::equipList)};
             return Compare(csv, Manager().GetDrop_DropEquipmentModelInstance().GetAllElements(), columns);
         }},
        {"Z_Map_mapData", "Z_Map_mapData",
         [](const CsvTable& csv) {
             const std::vector<Column<Bean::Z_Map_mapData>> columns = {
                 Column<Bean::Z_Map_mapData>("ID", &Bean::Z_Map_mapData::ID),
                 Column<Bean::Z_Map_mapData>("ThemeId", &Bean::Z_Map_mapData::ThemeId),
                 Column<Bean::Z_Map_mapData>("PreThemeNum", &Bean::Z_Map_mapData::PreThemeNum),
                 Column<Bean::Z_Map_mapData>("ThemeName", &Bean::Z_Map_mapData::ThemeName),
                 Column<Bean::Z_Map_mapData>("BossId", &Bean::Z_Map_mapData::BossId),
                 Column<Bean::Z_Map_mapData>("LevelNum", &Bean::Z_Map_mapData::LevelNum),
                 Column<Bean::Z_Map_mapData>("LevelType", &Bean::Z_Map_mapData::LevelType),
                 Column<Bean::Z_Map_mapData>("Monster", &Bean::Z_Map_mapData::Monster),
                 Column<Bean::Z_Map_mapData>("EnemyMinNum", &Bean::Z_Map_mapData::EnemyMinNum),
                 Column<Bean::Z_Map_mapData>("EnemyMaxNum", &Bean::Z_Map_mapData::EnemyMaxNum),
                 Column<Bean::Z_Map_mapData>("EnemyAppearInterval",
                                             &Bean::Z_Map_mapData::EnemyAppearInterval),
                 Column<Bean::Z_Map_mapData>("LevelPrefabId", &Bean::Z_Map_mapData::LevelPrefabId),
                 Column<Bean::Z_Map_mapData>("DropWalletNum", &Bean::Z_Map_mapData::DropWalletNum),
                 Column<Bean::Z_Map_mapData>("DropBloodNum", &Bean::Z_Map_mapData::DropBloodNum),
                 Column<Bean::Z_Map_mapData>("MonsterBloodRatio", &Bean::Z_Map_mapData::MonsterBloodRatio),
                 Column<Bean::Z_Map_mapData>("ChooseSkill", &Bean::Z_Map_mapData::ChooseSkill)};
             return Compare(csv, Manager().GetZ_Map_mapDataModelInstance().GetAllElements(), columns);
         }},
        {"ShoppingMall_BoxData", "ShoppingMall_BoxData",
         [](const CsvTable& csv) {
             const std::vector<Column<Bean::ShoppingMall_BoxData>> columns = {
                 Column<Bean::ShoppingMall_BoxData>("ID", &Bean::ShoppingMall_BoxData::ID),
                 Column<Bean::ShoppingMall_BoxData>("BoxId", &Bean::ShoppingMall_BoxData::BoxId),
                 Column<Bean::ShoppingMall_BoxData>("EquipIdAndWeight",
                                                    &Bean::ShoppingMall_BoxData::EquipIdAndWeight)};
             return Compare(csv, Manager().GetShoppingMall_BoxDataModelInstance().GetAllElements(), columns);
         }},
        {"Result_Reward_Data", "Result_Reward_Data",
         [](const CsvTable& csv) {
             const std::vector<Column<Bean::Result_Reward_Data>> columns = {
                 Column<Bean::Result_Reward_Data>("ID", &Bean::Result_Reward_Data::ID),
                 Column<Bean::Result_Reward_Data>("RewardType", &Bean::Result_Reward_Data::RewardType),
                 Column<Bean::Result_Reward_Data>("NumOrEquipId", &Bean::Result_Reward_Data::NumOrEquipId)};
             return Compare(csv, Manager().GetResult_Reward_DataModelInstance().GetAllElements(), columns);
         }},
        {"Z_Language_ComparisonTable", "Z_Language_ComparisonTable",
         [](const CsvTable& csv) {
             return Compare(csv, Manager().GetZ_Language_ComparisonTableModelInstance().GetAllElements(),
                            LanguageColumns());
         }},
        {"Language_ComparisonTable", "Z_Language_ComparisonTable",
         [](const CsvTable& csv) {
             static const LocalModels::Model::Language_ComparisonTableModel model;
             return Compare(csv, model.GetAllElements(), LanguageColumns());
         }},
        {"Z_Audio_audioData", "Z_Audio_audioData",
         [](const CsvTable& csv) {
             const std::vector<Column<Bean::Z_Audio_audioData>> columns = {
                 Column<Bean::Z_Audio_audioData>("ID", &Bean::Z_Audio_audioData::ID),
                 Column<Bean::Z_Audio_audioData>("Path", &Bean::Z_Audio_audioData::Path),
                 Column<Bean::Z_Audio_audioData>("Volume", &Bean::Z_Audio_audioData::Volume),
                 Column<Bean::Z_Audio_audioData>("Type", &Bean::Z_Audio_audioData::Type),
                 Column<Bean::Z_Audio_audioData>("GroupType", &Bean::Z_Audio_audioData::GroupType),
                 Column<Bean::Z_Audio_audioData>("IsLoop", &Bean::Z_Audio_audioData::IsLoop),
                 Column<Bean::Z_Audio_audioData>("IsIgnoreTimeScale",
                                                 &Bean::Z_Audio_audioData::IsIgnoreTimeScale),
                 Column<Bean::Z_Audio_audioData>("SpatialBlend", &Bean::Z_Audio_audioData::SpatialBlend),
                 Column<Bean::Z_Audio_audioData>("TriggerEventType",
                                                 &Bean::Z_Audio_audioData::TriggerEventType),
                 Column<Bean::Z_Audio_audioData>("StopGroupTypes", &Bean::Z_Audio_audioData::StopGroupTypes)};
             return Compare(csv, Manager().GetZ_Audio_audioDataModelInstance().GetAllElements(), columns);
         }},
        {"Effect_EffectData", "Effect_EffectData", [](const CsvTable& csv) {
             const std::vector<Column<Bean::Effect_EffectData>> columns = {
                 Column<Bean::Effect_EffectData>("ID", &Bean::Effect_EffectData::ID),
                 Column<Bean::Effect_EffectData>("AudioId", &Bean::Effect_EffectData::AudioId),
                 Column<Bean::Effect_EffectData>("PrefabPath", &Bean::Effect_EffectData::PrefabPath)};
             return Compare(csv, Manager().GetEffect_EffectDataModelInstance().GetAllElements(), columns);
         }}};
    return checks;
}

nlohmann::json AuthoredSchema() {
    std::ifstream in(std::filesystem::path(GAME_SOURCE_CONTENT_DIR) / "tables" / "schema.json");
    return nlohmann::json::parse(in);
}

class PackedTable : public ::testing::TestWithParam<TableCheck> {
protected:
    void SetUp() override { engine::ContentPaths::ResetRoots(); }
};

}  // namespace

TEST_P(PackedTable, ReadsBackEqualToItsCsv) {
    const TableCheck& check = GetParam();
    const CsvTable csv = tabletest::ReadAuthoredCsv(check.csv);
    ASSERT_FALSE(csv.header.empty()) << "no content/tables/" << check.csv << ".csv";
    ASSERT_FALSE(csv.rows.empty());
    check.compare(csv);
}

TEST_P(PackedTable, SchemaListsTheRowTypesColumnsInOrder) {
    const TableCheck& check = GetParam();
    const nlohmann::json schema = AuthoredSchema();
    ASSERT_TRUE(schema.contains(check.csv));
    std::vector<std::string> schemaColumns;
    for (const auto& entry : schema.at(check.csv)) schemaColumns.push_back(entry.at(0).get<std::string>());
    EXPECT_EQ(schemaColumns, tabletest::ReadAuthoredCsv(check.csv).header);
}

INSTANTIATE_TEST_SUITE_P(AllTables, PackedTable, ::testing::ValuesIn(TableChecks()),
                         [](const auto& info) { return info.param.table; });

TEST(PackedTables, EverySchemaTableHasAReaderAndAPackedFile) {
    engine::ContentPaths::ResetRoots();
    std::set<std::string> read;
    for (const TableCheck& check : TableChecks()) read.insert(check.csv);
    const nlohmann::json schema = AuthoredSchema();
    for (const auto& [table, columns] : schema.items()) {
        SCOPED_TRACE(table);
        EXPECT_TRUE(read.contains(table));
        EXPECT_TRUE(engine::ContentPaths::Resolve("PackFolder/ZData/" + table).has_value());
    }
}
