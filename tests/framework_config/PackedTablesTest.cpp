// The packed tables of this build read back through the game's own reader: every row
// and every column equals the authored CSV, and the authored schema, the CSV headers
// and each row type's field list agree on the columns, their order and their encodings.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <span>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "TableFixture.h"
#include "engine/core/ContentPaths.h"
#include "framework/config/Language_ComparisonTableModel.h"
#include "framework/config/LocalModelManager.h"

using tabletest::CsvTable;

namespace {

// One manager serves all the checks, and a table it has read stays loaded for later tests. The
// content roots must therefore be right before the first table is asked for.
LocalModelManager& Manager() {
    static LocalModelManager manager;
    return manager;
}

// The authored text of a cell, parsed the way its column type reads.
void ExpectCell(int32_t read, const std::string& authored) {
    int32_t expected = 0;
    // from_chars accepts a leading minus but not a plus, so a plus is stepped over: "+5" is parsed
    // from the 5.
    const char* first = authored.data() + (authored.starts_with('+') ? 1 : 0);
    const auto [end, error] = std::from_chars(first, authored.data() + authored.size(), expected);
    // Parsing must also use up the whole cell. "12a" stops at the a and fails, and an empty cell
    // fails with an error code. The assertion leaves only this helper, so the remaining cells are
    // still compared.
    ASSERT_TRUE(error == std::errc() && end == authored.data() + authored.size()) << authored;
    EXPECT_EQ(read, expected);
}
// The comparison is exact: strtof turns the authored text into a float, and the packed value must
// be that same float, with no tolerance.
void ExpectCell(float read, const std::string& authored) {
    EXPECT_EQ(read, std::strtof(authored.c_str(), nullptr)) << authored;
}
void ExpectCell(const std::string& read, const std::string& authored) {
    EXPECT_EQ(read, authored);
}

// Takes the names from the row type's static column list, so no row has to be loaded to check a
// header.
template <class Row>
std::vector<std::string> ColumnNames() {
    std::vector<std::string> names;
    for (const LocalColumn& column : Row::columns) names.emplace_back(column.name);
    return names;
}

// Every row read back through the row type's field list equals the authored row.
template <class Row>
void Compare(const CsvTable& csv, const std::vector<std::unique_ptr<Row>>& rows) {
    // A wrong header ends the comparison here with one message, instead of a mismatch for each
    // cell that follows.
    ASSERT_EQ(csv.header, ColumnNames<Row>()) << "the CSV header and the row type's columns differ";
    ASSERT_EQ(rows.size(), csv.rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        // Guards the cell index used below: a short CSV row would otherwise be read past its end.
        // Row numbers in messages start at 1 and leave out the header.
        ASSERT_EQ(csv.rows[r].size(), std::size(Row::columns)) << "row " << r + 1;
        size_t c = 0;
        // Each field arrives with its own C++ type, and that type picks the ExpectCell overload.
        // The index c moves on once per field, so the fields must be visited in CSV column order.
        Row::ForEachColumn(*rows[r], [&](std::string_view column, const auto& value) {
            SCOPED_TRACE(testing::Message() << "row " << r + 1 << ", column " << column);
            ExpectCell(value, csv.rows[r][c++]);
        });
    }
}

// Holds a check without naming its row type, which is hidden inside compare. That lets tables with
// different row types share one list and one test parameter type.
struct TableCheck {
    std::string table;                     // the model's table name
    std::string csv;                       // the authored table its file is packed from
    std::span<const LocalColumn> columns;  // the row type's field list
    std::function<void(const CsvTable&)> compare;
};

// GoogleTest finds this by argument lookup and prints the table name for a parameter instead of
// its raw bytes.
void PrintTo(const TableCheck& check, std::ostream* out) {
    *out << check.table;
}

// A table checked through the model that `model` returns.
template <class Model>
TableCheck Check(std::string table, std::function<const Model&()> model) {
    using Row = typename Model::Row;
    // The CSV name comes from the row type and not from the table argument, so two models may
    // share one file. The model is fetched only when compare runs; building the list reads no
    // table.
    return {std::move(table), Row::data_file, Row::columns,
            [model](const CsvTable& csv) { Compare(csv, model().GetAllElements()); }};
}

// A table of the manager.
template <class Model>
TableCheck Check(std::string table, Model& (LocalModelManager::*get)()) {
    // Model is given explicitly because it cannot be deduced from a lambda through std::function.
    // Manager() is called inside the lambda, which delays creating the manager until a comparison
    // needs it.
    return Check<Model>(std::move(table), [get]() -> const Model& { return (Manager().*get)(); });
}

const LocalModels::Model::Language_ComparisonTableModel& LanguageTexts() {
    static const LocalModels::Model::Language_ComparisonTableModel model;
    return model;
}

// Every table of the manager, and the language texts' own model of the language file.
const std::vector<TableCheck>& TableChecks() {
    // A new table of the manager needs an entry here. The language model names its type
    // explicitly, since a plain function pointer does not let the compiler deduce it.
    static const std::vector<TableCheck> checks = {
        Check("Attribute_AttributeData", &LocalModelManager::GetAttribute_AttributeDataModelInstance),
        Check("Attribute_AttributeName", &LocalModelManager::GetAttribute_AttributeNameModelInstance),
        Check("Role_RoleData", &LocalModelManager::GetRole_RoleDataModelInstance),
        Check("Weapon_WeaponData", &LocalModelManager::GetWeapon_WeaponDataModelInstance),
        Check("Skill_SkillData", &LocalModelManager::GetSkill_SkillDataModelInstance),
        Check("SkillBehavior_SkillBehaviorData",
              &LocalModelManager::GetSkillBehavior_SkillBehaviorDataModelInstance),
        Check("Equipment_EquipBasic", &LocalModelManager::GetEquipment_EquipBasicModelInstance),
        Check("Equipment_EquipConfig", &LocalModelManager::GetEquipment_EquipConfigModelInstance),
        Check("Equipment_EquipUpgradeCost", &LocalModelManager::GetEquipment_EquipUpgradeCostModelInstance),
        Check("Drop_DropBoss", &LocalModelManager::GetDrop_DropBossModelInstance),
        Check("Drop_DropEquipment", &LocalModelManager::GetDrop_DropEquipmentModelInstance),
        Check("Z_Map_mapData", &LocalModelManager::GetZ_Map_mapDataModelInstance),
        Check("ShoppingMall_BoxData", &LocalModelManager::GetShoppingMall_BoxDataModelInstance),
        Check("Result_Reward_Data", &LocalModelManager::GetResult_Reward_DataModelInstance),
        Check("Z_Language_ComparisonTable", &LocalModelManager::GetZ_Language_ComparisonTableModelInstance),
        Check<LocalModels::Model::Language_ComparisonTableModel>("Language_ComparisonTable", &LanguageTexts),
        Check("Z_Audio_audioData", &LocalModelManager::GetZ_Audio_audioDataModelInstance),
        Check("Effect_EffectData", &LocalModelManager::GetEffect_EffectDataModelInstance)};
    return checks;
}

// Reads the schema from the source content directory, not from the packed output. If the file
// cannot be opened, the JSON parser throws and the calling test fails.
nlohmann::json AuthoredSchema() {
    std::ifstream in(std::filesystem::path(GAME_SOURCE_CONTENT_DIR) / "tables" / "schema.json");
    return nlohmann::json::parse(in);
}

class PackedTable : public ::testing::TestWithParam<TableCheck> {
protected:
    // Runs before the test body, and so before the shared manager reads a table for it.
    void SetUp() override { engine::ContentPaths::ResetRoots(); }
};

}  // namespace

TEST_P(PackedTable, ReadsBackEqualToItsCsv) {
    const TableCheck& check = GetParam();
    const CsvTable csv = tabletest::ReadAuthoredCsv(check.csv);
    ASSERT_FALSE(csv.header.empty()) << "no content/tables/" << check.csv << ".csv";
    // Without at least one row the cell comparison would pass having compared nothing.
    ASSERT_FALSE(csv.rows.empty());
    check.compare(csv);
}

TEST_P(PackedTable, SchemaListsTheRowTypesColumnsInOrder) {
    const TableCheck& check = GetParam();
    const nlohmann::json schema = AuthoredSchema();
    ASSERT_TRUE(schema.contains(check.csv));
    std::vector<std::pair<std::string, std::string>> schemaColumns;
    // Each schema entry is an array with the column name first and its encoding second. at()
    // throws if either is absent, so a malformed entry fails the test.
    for (const auto& entry : schema.at(check.csv)) {
        schemaColumns.emplace_back(entry.at(0).get<std::string>(), entry.at(1).get<std::string>());
    }
    std::vector<std::pair<std::string, std::string>> rowColumns;
    for (const LocalColumn& column : check.columns) rowColumns.emplace_back(column.name, column.encoding);
    // Ordered lists are compared, so two swapped columns fail even though the same names and
    // encodings are present.
    EXPECT_EQ(schemaColumns, rowColumns) << "the schema and the row type's field list differ";
    std::vector<std::string> schemaNames;
    for (const auto& column : schemaColumns) schemaNames.push_back(column.first);
    // Together with the check above, this ties schema, row type and CSV header to one column
    // order.
    EXPECT_EQ(schemaNames, tabletest::ReadAuthoredCsv(check.csv).header);
}

// The table name becomes part of the test name, so it must be unique in the list and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllTables, PackedTable, ::testing::ValuesIn(TableChecks()),
                         [](const auto& info) { return info.param.table; });

TEST(PackedTables, EverySchemaTableHasAReaderAndAPackedFile) {
    engine::ContentPaths::ResetRoots();
    std::set<std::string> read;
    // A set, because both language models read one file and name it twice.
    for (const TableCheck& check : TableChecks()) read.insert(check.csv);
    const nlohmann::json schema = AuthoredSchema();
    for (const auto& [table, columns] : schema.items()) {
        SCOPED_TRACE(table);
        // Catches a table that was added to the schema but not to TableChecks, which the
        // parameterised tests would pass over in silence.
        EXPECT_TRUE(read.contains(table));
        EXPECT_TRUE(engine::ContentPaths::Resolve("PackFolder/ZData/" + table).has_value());
    }
}
