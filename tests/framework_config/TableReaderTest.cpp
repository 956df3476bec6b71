// The table file format and its reader: encodings, row framing and damaged files.
// Fixtures are spelt out byte by byte (or field by field with tabletest::Bytes).
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "TableFixture.h"
#include "engine/core/Log.h"
#include "framework/config/Equipment_EquipUpgradeCost.h"
#include "framework/config/Effect_EffectData.h"
#include "framework/config/LocalModel.h"

using engine::LogCapture;
using engine::LogLevel;
using LocalModels::Model::Effect_EffectDataModel;
using LocalModels::Model::Equipment_EquipUpgradeCostModel;
using tabletest::Bytes;
using tabletest::ScratchContent;

namespace {

// A row of every encoding the reader offers, in this column order.
class ProbeRow final : public LocalBean {
public:
    int32_t id = 0;
    int16_t shortValue = 0;
    int64_t longValue = 0;
    float floatValue = 0;
    double doubleValue = 0;
    bool boolValue = false;
    int64_t dateTicks = 0;
    std::string text;
    std::string commonText;
    // Fixed size, because the file stores these bytes with no length in front; the reader must
    // already know how many to take.
    std::array<uint8_t, 3> blob{};

    std::unique_ptr<LocalBean> createBean() const override { return std::make_unique<ProbeRow>(); }
    std::string GetFilename() const override { return "Probe"; }

protected:
    bool readImpl() override {
        // The order of these calls is the file layout. Columns carry no names or offsets, so
        // moving one read shifts every column after it. The row length in front of the first
        // column is not read here; it has been consumed before this method starts.
        id = readInt();
        shortValue = readShort();
        longValue = readLong();
        floatValue = readFloat();
        doubleValue = readDouble();
        boolValue = readBool();
        dateTicks = readDate();
        text = readLocalString();
        commonText = readCommonString();
        readBytes(blob.data(), static_cast<int32_t>(blob.size()));
        return true;
    }
};

class ProbeModel final : public LocalModel<ProbeRow, int32_t> {
public:
    // Called from the most derived class because virtual calls made in a base constructor would
    // not reach the overrides below. The table file must be written before a model is constructed,
    // which is the order every test here follows.
    ProbeModel() { initialise(); }

protected:
    std::unique_ptr<ProbeRow> GetBuilder() const override { return std::make_unique<ProbeRow>(); }
    int32_t GetBeanKey(const ProbeRow& row) const override { return row.id; }
    std::string_view LoaderTypeName() const override { return "ProbeModel"; }
};

// A row whose reader reports failure when its second column is 0.
class FlakyRow final : public LocalBean {
public:
    int32_t id = 0;
    int32_t ok = 0;
    std::unique_ptr<LocalBean> createBean() const override { return std::make_unique<FlakyRow>(); }
    std::string GetFilename() const override { return "Flaky"; }

protected:
    bool readImpl() override {
        // Both columns are read before the verdict, so a refused row still holds its id.
        // FailingRowStopsTheReadAndEarlierRowsStay relies on that to recognise it.
        id = readInt();
        ok = readInt();
        return ok != 0;
    }
};

class FlakyModel final : public LocalModel<FlakyRow, int32_t> {
public:
    FlakyModel() { initialise(); }

protected:
    std::unique_ptr<FlakyRow> GetBuilder() const override { return std::make_unique<FlakyRow>(); }
    int32_t GetBeanKey(const FlakyRow& row) const override { return row.id; }
    std::string_view LoaderTypeName() const override { return "FlakyModel"; }
};

// One upgrade-cost row: the length field, then ID and index.
Bytes& CostRow(Bytes& bytes, int32_t id, int32_t index, int16_t lengthField = 10) {
    // The default length 10 is the true size of the row: 2 for the field itself and 4 for each
    // int32. Returning the writer lets a test add stray bytes after the row.
    return bytes.Int16(lengthField).Int32(id).Int32(index);
}

}  // namespace

TEST(TableFormat, DocumentedUpgradeCostBytesGiveOneRow) {
    ScratchContent content;
    // Written as plain bytes so that the format is pinned independently of the Bytes number
    // methods: count 1, row length 0x000A, ID 1, and index 0x64, which is 100.
    content.WriteTable("Equipment_EquipUpgradeCost", Bytes()
                                                         .Raw({0x00, 0x00, 0x00, 0x01, 0x00, 0x0A, 0x00, 0x00,
                                                               0x00, 0x01, 0x00, 0x00, 0x00, 0x64})
                                                         .Data());
    Equipment_EquipUpgradeCostModel model;
    ASSERT_EQ(model.GetAllElements().size(), 1u);
    const auto* row = model.GetElementById(1);
    // ASSERT stops the test here, because the checks below dereference the pointer.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ID, 1);
    EXPECT_EQ(row->index, 100);
    // The stored length is kept on the row for callers to see, although it plays no part in
    // finding the next row.
    EXPECT_EQ(row->getLength(), 10);
}

TEST(TableFormat, RowLengthFieldNeverChangesReading) {
    // The second row is the real check. The file is 24 bytes, so a reader that moved on by the
    // stored length would run past the end with 32767 and stay in place with 0. Reading column by
    // column lands on row 2 in each case.
    for (int16_t lengthField : {int16_t{0}, int16_t{-1}, int16_t{10}, int16_t{32767}}) {
        SCOPED_TRACE(lengthField);
        ScratchContent content;
        Bytes bytes;
        bytes.Int32(2);
        CostRow(bytes, 1, 100, lengthField);
        CostRow(bytes, 2, 250, lengthField);
        content.WriteTable("Equipment_EquipUpgradeCost", bytes.Data());
        Equipment_EquipUpgradeCostModel model;
        ASSERT_EQ(model.GetAllElements().size(), 2u);
        EXPECT_EQ(model.GetElementById(2)->index, 250);
        EXPECT_EQ(model.GetElementById(2)->getLength(), lengthField);
    }
}

TEST(TableFormat, BytesAfterTheLastRowAreIgnored) {
    ScratchContent content;
    Bytes bytes;
    bytes.Int32(1);
    CostRow(bytes, 4, 40).Raw({0xDE, 0xAD, 0xBE});
    content.WriteTable("Equipment_EquipUpgradeCost", bytes.Data());
    // The capture must exist before the model, since loading happens during construction and its
    // log lines would otherwise be missed.
    LogCapture capture;
    Equipment_EquipUpgradeCostModel model;
    ASSERT_EQ(model.GetAllElements().size(), 1u);
    EXPECT_EQ(model.GetElementById(4)->index, 40);
    // Leftover bytes are not treated as damage: the count alone decides how many rows are read,
    // and nothing is logged.
    EXPECT_EQ(capture.Records().size(), 0u);
}

TEST(FieldEncodings, EveryEncodingDecodesBigEndian) {
    ScratchContent content;
    Bytes bytes;
    // One row, with a length field of 0 because the reader does not depend on it.
    bytes.Int32(1).Int16(0);
    bytes.Raw({0xFF, 0xFF, 0xFF, 0xFE});                          // int32 -2
    bytes.Raw({0x80, 0x00});                                      // int16 -32768
    bytes.Raw({0x00, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06});  // int64
    bytes.Raw({0x3F, 0x80, 0x00, 0x00});                          // float 1.0
    bytes.Raw({0xC0, 0x09, 0x21, 0xFB, 0x54, 0x44, 0x2D, 0x18});  // double -pi
    bytes.Raw({0x00, 0x01});                                      // bool true
    bytes.Raw({0x00, 0x00, 0x00, 0x00, 0x05, 0x26, 0x5C, 0x00});  // date 86400000 ms
    bytes.Raw({0x00, 0x05, 0x61, 0x62, 0x63});                    // "abc"
    bytes.Raw({0x00, 0x02});                                      // ""
    bytes.Raw({0x07, 0x08, 0x09});                                // three raw bytes
    content.WriteTable("Probe", bytes.Data());

    ProbeModel model;
    // The key is the negative id, so this lookup also checks that the int32 was read as signed.
    const ProbeRow* row = model.GetElementById(-2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->shortValue, -32768);
    EXPECT_EQ(row->longValue, 0x010203040506LL);
    EXPECT_EQ(row->floatValue, 1.0f);
    EXPECT_EQ(row->doubleValue, -3.141592653589793);
    EXPECT_TRUE(row->boolValue);
    // The file stores milliseconds since 1970 and the row holds ticks of 100 ns, ten thousand to
    // the millisecond: 86400000 * 10000 = 864000000000, one day.
    EXPECT_EQ(row->dateTicks, LocalBean::t19700101 + 864000000000LL);  // 1970-01-02 00:00:00
    EXPECT_EQ(row->text, "abc");
    EXPECT_EQ(row->commonText, "");
    // As the last column, this is right only if each column before it used up exactly its own
    // bytes, including the two of the empty text.
    EXPECT_EQ(row->blob, (std::array<uint8_t, 3>{7, 8, 9}));
}

TEST(FieldEncodings, BoolIsTrueOnlyForOne) {
    struct Case {
        int16_t stored;
        bool expected;
    };
    // 2 and -1 show that a non-zero value is not enough. 256 is stored as 01 00, so a reader that
    // looked at the first byte alone would take it for 1.
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}, Case{256, false}}) {
        SCOPED_TRACE(c.stored);
        ScratchContent content;
        Bytes bytes;
        // The fields follow ProbeRow::readImpl after the count and the row length: id, short,
        // long, float, double, bool, date, then the two texts and three raw bytes. A column added
        // to the row has to be added here and in the date test too.
        bytes.Int32(1).Int16(0).Int32(1).Int16(0).Int64(0).Float(0).Double(0).Int16(c.stored).Int64(0);
        bytes.Text("").Text("").Raw({0, 0, 0});
        content.WriteTable("Probe", bytes.Data());
        ProbeModel model;
        ASSERT_NE(model.GetElementById(1), nullptr);
        EXPECT_EQ(model.GetElementById(1)->boolValue, c.expected);
    }
}

TEST(FieldEncodings, DateZeroIsTheStartOf1970) {
    ScratchContent content;
    Bytes bytes;
    bytes.Int32(1).Int16(0).Int32(1).Int16(0).Int64(0).Float(0).Double(0).Int16(0).Int64(0);
    bytes.Text("").Text("").Raw({0, 0, 0});
    content.WriteTable("Probe", bytes.Data());
    ProbeModel model;
    ASSERT_NE(model.GetElementById(1), nullptr);
    // The literal is the number of ticks from the year 1 to 1970. Spelling it out instead of using
    // t19700101 means a wrong constant is caught here, whereas the date check in
    // EveryEncodingDecodesBigEndian would move along with it.
    EXPECT_EQ(model.GetElementById(1)->dateTicks, 621355968000000000LL);
}

TEST(TextFields, Utf8BytesAreKeptAsTheyAre) {
    ScratchContent content;
    // Mixes characters of one, two and three bytes to show that the length counts bytes, not
    // characters: 12 + 1 + 6 + 1 + 3 = 23 bytes, stored with the length 25.
    const std::string text = "Ярость 骑士 ✓";
    content.WriteTable("Effect_EffectData", Bytes().Int32(1).Int16(0).Text("e1").Text(text).Text("").Data());
    Effect_EffectDataModel model;
    const auto* row = model.GetElementById("e1");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->AudioId, text);
    EXPECT_EQ(row->PrefabPath, "");
}

TEST(TextFields, EmptyTextIsLengthTwoWithoutLog) {
    ScratchContent content;
    // The three texts are the key, AudioId and PrefabPath. The middle one is nothing but its
    // length, so "abc" comes out right only if exactly two bytes were consumed for it.
    content.WriteTable("Effect_EffectData", Bytes()
                                                .Int32(1)
                                                .Raw({0x00, 0x00})
                                                .Raw({0x00, 0x04, 'e', '1'})
                                                .Raw({0x00, 0x02})
                                                .Raw({0x00, 0x05, 'a', 'b', 'c'})
                                                .Data());
    LogCapture capture;
    Effect_EffectDataModel model;
    const auto* row = model.GetElementById("e1");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->AudioId, "");
    EXPECT_EQ(row->PrefabPath, "abc");
    // An empty text is valid data and must stay apart from a bad length, which also reads as empty
    // but leaves this message.
    EXPECT_FALSE(capture.Contains("get string ecode error"));
}

TEST(TextFields, LengthBelowTwoReadsEmptyAndTheNextColumnFollowsTheLengthField) {
    // Lengths 1, 0 and -32768: the text is empty with a log line, and the next column's
    // bytes start right after the two length bytes.
    for (int16_t badLength : {int16_t{1}, int16_t{0}, int16_t{-32768}}) {
        SCOPED_TRACE(badLength);
        ScratchContent content;
        // The bad length sits in the middle column so that the column after it shows where reading
        // went on. With length 0 the bytes are 00 00 00 06 'n' 'e' 'x' 't': after the first two,
        // the next length is 6 and gives "next". Moving by the stored value would go wrong,
        // backwards for -32768.
        content.WriteTable("Effect_EffectData",
                           Bytes().Int32(1).Int16(0).Text("e1").Int16(badLength).Text("next").Data());
        LogCapture capture;
        Effect_EffectDataModel model;
        const auto* row = model.GetElementById("e1");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->AudioId, "");
        EXPECT_EQ(row->PrefabPath, "next");
        EXPECT_TRUE(capture.Contains(LogLevel::Info, "get string ecode error "));
    }
}

TEST(TextFields, TextRunningPastTheEndReadsEmpty) {
    ScratchContent content;
    content.WriteTable("Effect_EffectData",
                       Bytes().Int32(1).Int16(0).Text("e1").Text("").Raw({0x00, 0x09, 'a'}).Data());
    LogCapture capture;
    Effect_EffectDataModel model;
    const auto* row = model.GetElementById("e1");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->PrefabPath, "");
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "get string ecode error "));
}

TEST(TableFailures, EmptyOrNegativeCountGivesAnEmptyTableAndLookupsWarn) {
    // The count is read as signed, and a negative one means no rows, the same as 0.
    for (int32_t count : {0, -5}) {
        SCOPED_TRACE(count);
        ScratchContent content;
        content.WriteTable("Equipment_EquipUpgradeCost", Bytes().Int32(count).Data());
        LogCapture capture;
        Equipment_EquipUpgradeCostModel model;
        EXPECT_TRUE(model.GetAllElements().empty());
        // A lookup in an empty table gives null and a warning that names the loader and the key,
        // so callers have to check the pointer.
        EXPECT_EQ(model.GetElementById(1), nullptr);
        EXPECT_TRUE(capture.Contains(LogLevel::Warning,
                                     "LocalModels.ModelImpl.Equipment_EquipUpgradeCostModelImpl find element "
                                     "Error key = 1"));
    }
}

TEST(TableFailures, TruncatedFileKeepsTheCompleteRows) {
    ScratchContent content;
    Bytes bytes;
    bytes.Int32(3);
    CostRow(bytes, 1, 100);
    CostRow(bytes, 2, 200);
    // The row length is complete but two of the four ID bytes are missing. The half-read row must
    // not be added, so two rows remain.
    bytes.Int16(10).Raw({0x00, 0x00});  // the third row stops inside its ID
    content.WriteTable("Equipment_EquipUpgradeCost", bytes.Data());
    LogCapture capture;
    Equipment_EquipUpgradeCostModel model;
    ASSERT_EQ(model.GetAllElements().size(), 2u);
    EXPECT_EQ(model.GetAllElements()[1]->index, 200);
    // One damaged file gives one Info line, so the missing data is not reported again for each
    // column that could not be read.
    EXPECT_EQ(capture.Count(LogLevel::Info), 1);
    EXPECT_EQ(model.GetElementById(3), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "find element Error key = 3"));
}

TEST(TableFailures, CountLargerThanTheRowsPresentKeepsThemAll) {
    ScratchContent content;
    Bytes bytes;
    // The count says three but the file ends cleanly after the second row, so here the missing
    // piece is the next row's length field, not the inside of a column.
    bytes.Int32(3);
    CostRow(bytes, 1, 100);
    CostRow(bytes, 2, 200);
    content.WriteTable("Equipment_EquipUpgradeCost", bytes.Data());
    LogCapture capture;
    Equipment_EquipUpgradeCostModel model;
    EXPECT_EQ(model.GetAllElements().size(), 2u);
    EXPECT_EQ(capture.Count(LogLevel::Info), 1);
}

TEST(TableFailures, FileShorterThanTheCountIsEmptyWithALogLine) {
    ScratchContent content;
    // Three bytes, one fewer than the count needs. The file was found, so this is logged as Info,
    // unlike the missing or zero-length file in the next test, which is an Error.
    content.WriteTable("Equipment_EquipUpgradeCost", Bytes().Raw({0x00, 0x00, 0x01}).Data());
    LogCapture capture;
    Equipment_EquipUpgradeCostModel model;
    EXPECT_TRUE(model.GetAllElements().empty());
    EXPECT_EQ(capture.Count(LogLevel::Info), 1);
}

TEST(TableFailures, MissingOrEmptyFileGivesAnEmptyTableWithAnError) {
    // A zero-length file is reported like a missing one, with the same "not Find" message.
    for (bool writeEmptyFile : {false, true}) {
        SCOPED_TRACE(writeEmptyFile);
        // A new folder for each round, so the file of one round cannot be present in another.
        ScratchContent content;
        if (writeEmptyFile) content.WriteTable("Equipment_EquipUpgradeCost", {});
        LogCapture capture;
        Equipment_EquipUpgradeCostModel model;
        EXPECT_TRUE(model.GetAllElements().empty());
        EXPECT_TRUE(capture.Contains(LogLevel::Error,
                                     "Config file:PackFolder/ZData/Equipment_EquipUpgradeCost not Find"));
    }
}

TEST(TableFailures, FailingRowStopsTheReadAndEarlierRowsStay) {
    ScratchContent content;
    Bytes bytes;
    bytes.Int32(4);
    bytes.Int16(0).Int32(1).Int32(1);
    bytes.Int16(0).Int32(2).Int32(1);
    bytes.Int16(0).Int32(3).Int32(0);  // its reader reports failure
    bytes.Int16(0).Int32(4).Int32(1);
    content.WriteTable("Flaky", bytes.Data());
    LogCapture capture;
    FlakyModel model;
    // The refused row is itself kept, which makes three rows and not two; row 4 comes after the
    // stop and is not loaded. This differs from a truncated file, where the unfinished row is left
    // out.
    ASSERT_EQ(model.GetAllElement().size(), 3u);
    EXPECT_EQ(model.GetAllElement()[0]->id, 1);
    EXPECT_EQ(model.GetAllElement()[1]->id, 2);
    EXPECT_EQ(model.GetAllElement()[2]->id, 3);
    EXPECT_EQ(model.GetElementById(4), nullptr);
    // The path ends with the name that FlakyRow::GetFilename returns, which ties the message to
    // the table.
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "read resource file failed :: PackFolder/ZData/Flaky"));
}

TEST(TableLookups, RepeatedKeyKeepsBothRowsAndTheLastAnswers) {
    ScratchContent content;
    Bytes bytes;
    bytes.Int32(3);
    CostRow(bytes, 7, 70);
    CostRow(bytes, 8, 80);
    CostRow(bytes, 7, 77);
    content.WriteTable("Equipment_EquipUpgradeCost", bytes.Data());
    LogCapture capture;
    Equipment_EquipUpgradeCostModel model;
    // The list keeps file order and holds both rows with key 7; the repeat affects the lookup by
    // key and not the list.
    const auto& rows = model.GetAllElements();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->index, 70);
    EXPECT_EQ(rows[2]->index, 77);
    // Compares addresses, which shows that the lookup returns the object owned by the list and not
    // a copy. The pointer is therefore valid no longer than the model's rows.
    EXPECT_EQ(model.GetElementById(7), rows[2].get());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "repeated key 7"));
}

TEST(TableLookups, MissingTextKeyWarnsWithTheLoaderName) {
    ScratchContent content;
    content.WriteTable("Effect_EffectData", Bytes().Int32(1).Int16(0).Text("e1").Text("").Text("").Data());
    LogCapture capture;
    Effect_EffectDataModel model;
    EXPECT_EQ(model.GetElementById("E1"), nullptr);  // keys are case-sensitive
    EXPECT_TRUE(capture.Contains(
        LogLevel::Warning, "LocalModels.ModelImpl.Effect_EffectDataModelImpl find element Error key = E1"));
    // An empty key is looked up like any other and gives null, because the one row in the table
    // has the key "e1".
    EXPECT_EQ(model.GetElementById(""), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "find element Error key = "));
}
