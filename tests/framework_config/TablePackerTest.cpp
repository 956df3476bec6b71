// The table packer: CSV cells, header and type checks, and the bytes it writes,
// compared with files spelt out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFixture.h"
#include "tools/table_packer/TablePacker.h"

using tablepacker::Column;
using tablepacker::ColumnType;
using tablepacker::PackError;
using tabletest::Bytes;

namespace {

// Runs both packer stages as one step, parsing the CSV and then packing it against the columns.
// Both get the name "T.csv", which the error messages checked below put in front of the line
// number. A PackError from either stage reaches the caller.
std::vector<uint8_t> Pack(const std::vector<Column>& columns, const std::string& csv) {
    return tablepacker::PackTable(columns, tablepacker::ParseCsv(csv, "T.csv"), "T.csv");
}

// The order is part of the schema: a CSV headed "index,ID" is refused although both names are
// there.
const std::vector<Column> kIdAndIndex = {{"ID", ColumnType::Int32}, {"index", ColumnType::Int32}};

}  // namespace

TEST(TablePacker, WritesCountThenRowsWithTheirLength) {
    const std::vector<Column> columns = {
        {"ID", ColumnType::Int32}, {"Speed", ColumnType::Float}, {"Path", ColumnType::Text}};
    Bytes expected;
    expected.Int32(2);
    // The row length counts its own two bytes, then ID, Speed and the text with its length: 2 + 4
    // + 4 + 5 = 15. The floats and texts are given as raw bytes so that the check does not lean on
    // the fixture writer's own encoding.
    expected.Int16(2 + 4 + 4 + 5).Int32(7).Raw({0x3F, 0x80, 0x00, 0x00}).Raw({0x00, 0x05, 'a', 'b', 'c'});
    // The CSV line ends with a comma, so Path is an empty cell. It still takes two bytes, the
    // length 2, which makes this row 12 bytes long.
    expected.Int16(2 + 4 + 4 + 2).Int32(-2).Raw({0xBF, 0x00, 0x00, 0x00}).Raw({0x00, 0x02});
    EXPECT_EQ(Pack(columns, "ID,Speed,Path\n7,1,abc\n-2,-0.5,\n"), expected.Data());
}

TEST(TablePacker, HeaderOnlyGivesAnEmptyTable) {
    // A table without rows is still a file of four bytes, the zero count.
    EXPECT_EQ(Pack(kIdAndIndex, "ID,index\n"), Bytes().Int32(0).Data());
}

TEST(TablePacker, QuotedCellsKeepSeparatorsQuotesAndLineBreaks) {
    const std::vector<Column> columns = {{"ID", ColumnType::Int32}, {"List", ColumnType::Text}};
    // One input with a UTF-8 byte order mark, CRLF line ends, quoted separators, doubled quotes, a
    // line break inside quotes and a blank last line. The mark must not become part of the name
    // "ID", or the header check would fail, and the blank line must not count as a third row.
    const std::string csv = "\xEF\xBB\xBFID,List\r\n1,\"101,6;102,4\"\r\n2,\"say \"\"hi\"\"\nthere\"\r\n\r\n";
    Bytes expected;
    expected.Int32(2);
    expected.Int16(2 + 4 + 2 + 11).Int32(1).Text("101,6;102,4");
    // The text is 14 bytes after unquoting: each doubled quote counts once and the inner line
    // break is one byte. The row is therefore 2 + 4 + 2 + 14 = 22 bytes.
    expected.Int16(2 + 4 + 2 + 14).Int32(2).Text("say \"hi\"\nthere");
    EXPECT_EQ(Pack(columns, csv), expected.Data());
}

TEST(TablePacker, RejectsBadInputNamingWhereItIs) {
    struct Case {
        const char* csv;
        const char* message;
    };
    const std::vector<Column> textColumns = {{"ID", ColumnType::Int32}, {"Name", ColumnType::Text}};
    const std::vector<Column> realColumns = {{"ID", ColumnType::Int32}, {"Speed", ColumnType::Float}};
    const Case intCases[] = {
        {"ID,value\n1,2\n", "the header must list the schema's columns in order: ID,index"},
        {"index,ID\n1,2\n", "the header must list"},
        {"ID,index\n1,x\n", "T.csv:2: column index: \"x\" is not a whole number"},
        {"ID,index\n1,2.5\n", "column index"},
        {"ID,index\n1,2147483648\n", "int32 range"},
        {"ID,index\n1,\n", "column index"},
        {"ID,index\n1,2,3\n", "T.csv:2: 3 cells where the header has 2"},
        {"ID,index\n1,\"2\n", "never closed"},
    };
    for (const Case& c : intCases) {
        SCOPED_TRACE(c.csv);
        try {
            Pack(kIdAndIndex, c.csv);
            // ADD_FAILURE does not leave the test, so the remaining cases still run when one input
            // is wrongly accepted.
            ADD_FAILURE() << "packed bad input";
        } catch (const PackError& error) {
            // The expected text is a fragment, so the rest of the message may change without
            // breaking the test.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(Pack(realColumns, "ID,Speed\n1,fast\n"), PackError);
    EXPECT_THROW(Pack(realColumns, "ID,Speed\n1,inf\n"), PackError);
    EXPECT_THROW(Pack(textColumns, "ID,Name\n1,\xC3\x28\n"), PackError);  // not UTF-8
    // With its two length bytes this text needs 32768, one more than an int16 can hold.
    EXPECT_THROW(Pack(textColumns, "ID,Name\n1," + std::string(32766, 'a') + "\n"), PackError);
}

TEST(TablePacker, LongestTextFits) {
    const std::vector<Column> columns = {{"Name", ColumnType::Text}};
    // The text is 32761 bytes, its field 32763 with the length, and the whole row 32765, which the
    // int16 row length can still hold.
    const std::vector<uint8_t> bytes = Pack(columns, "Name\n" + std::string(32765 - 4, 'a') + "\n");
    EXPECT_EQ(bytes.size(), 4u + 2u + 2u + (32765u - 4u));
}

TEST(TablePacker, SchemaGivesTheColumnsOfATable) {
    const std::string schema = R"({"T": [["ID", "int32"], ["Speed", "float"], ["Path", "text"]]})";
    const std::vector<Column> columns = tablepacker::ParseSchema(schema, "T");
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[1].name, "Speed");
    EXPECT_EQ(columns[1].type, ColumnType::Float);
    // An unknown table, an unknown type name and malformed JSON all surface as PackError, so a
    // caller has one exception type to handle.
    EXPECT_THROW(tablepacker::ParseSchema(schema, "Other"), PackError);
    EXPECT_THROW(tablepacker::ParseSchema(R"({"T": [["ID", "int64"]]})", "T"), PackError);
    EXPECT_THROW(tablepacker::ParseSchema("{", "T"), PackError);
}
