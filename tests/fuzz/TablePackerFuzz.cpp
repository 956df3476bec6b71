// The table packer: any input, read as a table's CSV (packed against the project's own
// schema) and as a schema document, packs or fails with a PackError.
#include <fstream>
#include <iterator>

#include "FuzzTarget.h"
#include "tools/table_packer/TablePacker.h"

namespace {

// Reads and parses the schema once per process; every input is then packed against the same three
// column lists.
const std::vector<std::vector<tablepacker::Column>>& ProjectTables() {
    static const std::vector<std::vector<tablepacker::Column>> tables = [] {
        std::ifstream in(std::string(GAME_SOURCE_CONTENT_DIR) + "/tables/schema.json");
        const std::string schema((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::vector<tablepacker::Column>> columns;
        for (const char* table : {"Role_RoleData", "Weapon_WeaponData", "Z_Language_ComparisonTable"}) {
            columns.push_back(tablepacker::ParseSchema(schema, table));
        }
        return columns;
    }();
    return tables;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzzing::AsText(data, size);
    // A CSV that does not parse skips all the tables. Only PackError is caught, so any other
    // exception leaves the function and fails the run.
    try {
        const std::vector<tablepacker::CsvRecord> records = tablepacker::ParseCsv(text, "Fuzz.csv");
        for (const auto& columns : ProjectTables()) {
            // Caught for each table, so records that one table refuses are still tried against the
            // next.
            try {
                const std::vector<uint8_t> packed = tablepacker::PackTable(columns, records, "Fuzz.csv");
                // The count is there even when no row follows, so four bytes is the smallest
                // packed table.
                fuzzing::Require(packed.size() >= 4, "a packed table starts with its row count");
            } catch (const tablepacker::PackError&) {
            }
        }
    } catch (const tablepacker::PackError&) {
    }
    // A separate try, so the input is also read as a schema after it was refused as CSV.
    try {
        (void)tablepacker::ParseSchema(text, "Role_RoleData");
    } catch (const tablepacker::PackError&) {
    }
    return 0;
}
