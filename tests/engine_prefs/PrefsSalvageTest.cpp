// Damage inside a store file that still reads as SQLite: the whole-file check finds it,
// the rows that can still be read are carried into the fresh store, and rows changed on
// disk read as absent instead of as another value.
#include <fstream>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "RawStoreFile.h"
#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {
namespace {

constexpr int kRows = 400;

std::string KeyOf(int i) {
    char key[16];
    std::snprintf(key, sizeof(key), "key%03d", i);
    return key;
}

std::string ValueOf(int i) {
    return std::string(100, 'v') + "|" + std::to_string(i);
}

std::filesystem::path WriteRows(const std::filesystem::path& folder) {
    std::shared_ptr<PrefsStore> store = PrefsStore::Open(folder);
    PrefsBatch batch(store);
    for (int i = 0; i < kRows; ++i) store->SetString(KeyOf(i), ValueOf(i));
    return store->FilePath();
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Replaces the first occurrence of `from` with `to` (same length) in the file's bytes.
void ReplaceBytes(const std::filesystem::path& file, std::string_view from, std::string_view to) {
    std::string bytes = ReadFile(file);
    const size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    ASSERT_EQ(from.size(), to.size());
    bytes.replace(at, from.size(), to);
    WriteFile(file, bytes);
}

int CountAside(const TempFolder& folder) {
    int aside = 0;
    for (const std::string& name : folder.FileNames()) {
        aside +=
            name.rfind("prefs.db.corrupt-", 0) == 0 && !name.ends_with("-wal") && !name.ends_with("-shm");
    }
    return aside;
}

TEST(Salvage, AStoreDamagedInTheMiddleKeepsEveryRowThatCanStillBeRead) {
    TempFolder folder;
    const std::filesystem::path file = WriteRows(folder.Path());
    // One leaf page in the middle of the table becomes noise.
    std::string bytes = ReadFile(file);
    const size_t pages = bytes.size() / 4096;
    ASSERT_GT(pages, 8u);
    const size_t middle = bytes.find(ValueOf(kRows / 2)) / 4096;
    bytes.replace(middle * 4096, 4096, std::string(4096, '\xA5'));
    WriteFile(file, bytes);

    LogCapture capture;
    std::shared_ptr<PrefsStore> store = PrefsStore::Open(folder.Path());
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(CountAside(folder), 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "is unreadable"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "recovered"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "lost"));

    int kept = 0;
    for (int i = 0; i < kRows; ++i) {
        if (!store->HasKey(KeyOf(i))) continue;
        ++kept;
        EXPECT_EQ(store->GetString(KeyOf(i)), ValueOf(i)) << i;
    }
    // A page holds about 35 of these rows; everything else comes through.
    EXPECT_GE(kept, kRows - 50);
    EXPECT_LT(kept, kRows);
    EXPECT_FALSE(store->HasKey(KeyOf(kRows / 2)));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "recovered " + std::to_string(kept) + " entries"));

    // What was recovered is in the file itself, not only in this session.
    store.reset();
    LogCapture reopened;
    store = PrefsStore::Open(folder.Path());
    EXPECT_EQ(reopened.Count(LogLevel::Error), 0);
    EXPECT_EQ(store->GetString(KeyOf(0)), ValueOf(0));
    EXPECT_EQ(store->GetString(KeyOf(kRows - 1)), ValueOf(kRows - 1));
}

// Keys out of order pass SQLite's quick check; looking such a key up finds nothing, so a
// write of it "succeeds" and reads back as the default.
TEST(Salvage, DamageTheQuickCheckMissesIsFoundAtOpen) {
    TempFolder folder;
    const std::filesystem::path file = WriteRows(folder.Path());
    ReplaceBytes(file, KeyOf(150), "key999");

    LogCapture capture;
    std::shared_ptr<PrefsStore> store = PrefsStore::Open(folder.Path());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "integrity check"));
    EXPECT_EQ(CountAside(folder), 1);
    ASSERT_TRUE(store->SetInt("key999", 7));
    EXPECT_EQ(store->GetInt("key999"), 7);
    // The renamed row fails its checksum: lost, and counted as such.
    EXPECT_TRUE(
        capture.Contains(LogLevel::Error, "recovered " + std::to_string(kRows - 1) + " entries (1 lost)"));
    EXPECT_EQ(store->GetString(KeyOf(151)), ValueOf(151));
}

TEST(Checksums, ARowChangedOnDiskReadsAsAbsentWithAWarning) {
    TempFolder folder;
    const std::filesystem::path file = WriteRows(folder.Path());
    ReplaceBytes(file, ValueOf(42), std::string(100, 'v') + "|43");

    LogCapture capture;
    std::shared_ptr<PrefsStore> store = PrefsStore::Open(folder.Path());
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    EXPECT_EQ(store->GetString(KeyOf(42), "default"), "default");
    EXPECT_FALSE(store->HasKey(KeyOf(42)));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "'key042' is damaged"));
    EXPECT_EQ(store->GetString(KeyOf(41)), ValueOf(41));
    // Writing the key again mends it.
    ASSERT_TRUE(store->SetString(KeyOf(42), "again"));
    EXPECT_EQ(store->GetString(KeyOf(42)), "again");
}

TEST(Checksums, EachTypeIsCoveredByItsOwnBytes) {
    struct Case {
        const char* name;
        void (*write)(PrefsStore&);
        std::string from;
        std::string to;
        bool (*stillReads)(PrefsStore&);
    };
    const Case cases[] = {
        {"text", [](PrefsStore& s) { s.SetString("k", "abcdef"); }, "abcdef", "abcdeg",
         [](PrefsStore& s) { return s.GetString("k", "d") != "d"; }},
        {"key", [](PrefsStore& s) { s.SetInt("keyAB", 1); }, "keyAB", "keyAC",
         [](PrefsStore& s) { return s.HasKey("keyAC"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        {
            std::shared_ptr<PrefsStore> store = PrefsStore::Open(folder.Path());
            c.write(*store);
        }
        ReplaceBytes(folder.Path() / PrefsStore::kFileName, c.from, c.to);
        LogCapture capture;
        std::shared_ptr<PrefsStore> store = PrefsStore::Open(folder.Path());
        EXPECT_FALSE(c.stillReads(*store));
    }
}

// A store written before rows carried checksums.
void WriteOldStore(const std::filesystem::path& file) {
    RunSql(file,
           "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
           "INSERT INTO prefs VALUES ('int', 12), ('real', 2.5), ('text', 'hello'), ('', 'empty key')");
}

TEST(Checksums, AnOlderStoreGetsThemOnOpenAndKeepsEveryValue) {
    TempFolder folder;
    WriteOldStore(folder.Path() / PrefsStore::kFileName);
    LogCapture capture;
    {
        std::shared_ptr<PrefsStore> store = PrefsStore::Open(folder.Path());
        EXPECT_EQ(capture.Count(LogLevel::Error), 0);
        EXPECT_TRUE(capture.Contains(LogLevel::Info, "added checksums to the 4 entries"));
        EXPECT_EQ(store->GetInt("int"), 12);
        EXPECT_EQ(store->GetFloat("real"), 2.5f);
        EXPECT_EQ(store->GetString("text"), "hello");
        EXPECT_EQ(store->GetString(""), "empty key");
    }
    // From now on damage to those rows shows.
    ReplaceBytes(folder.Path() / PrefsStore::kFileName, "hello", "jello");
    std::shared_ptr<PrefsStore> store = PrefsStore::Open(folder.Path());
    EXPECT_EQ(store->GetString("text", "gone"), "gone");
    EXPECT_EQ(store->GetInt("int"), 12);
}

}  // namespace
}  // namespace engine
