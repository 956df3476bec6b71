// A damaged preference file is moved aside, never deleted, and the game starts with a
// working empty store; a folder that cannot hold a file leaves a store in memory.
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

using Damage = void (*)(const std::filesystem::path& file);

void WriteGarbage(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (int i = 0; i < 3000; ++i) out << "not a database " << i;
}

// A real store whose pages after the header are overwritten: the header still reads
// as SQLite, the tree inside does not.
void DamagePages(const std::filesystem::path& file) {
    {
        std::shared_ptr<PrefsStore> store = PrefsStore::Open(file.parent_path());
        PrefsBatch batch(store);
        for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'v'));
    }
    OverwriteBytes(file, 4096, std::string(3 * 4096, '\xA5'));
}

// Some other program's database that happens to have a table of the same name.
void WriteForeignDatabase(const std::filesystem::path& file) {
    RunSql(file, "CREATE TABLE prefs (a, b, c); INSERT INTO prefs VALUES (1, 2, 3)");
}

// A store from before rows carried checksums whose header names no text encoding SQLite
// knows: it opens and passes the check, but nothing can be changed in it.
void WriteUnknownTextEncoding(const std::filesystem::path& file) {
    RunSql(file,
           "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
           "INSERT INTO prefs VALUES ('key1', 1)");
    OverwriteBytes(file, 56, std::string_view("\0\0\0\4", 4));
}

// A header whose write version says "read only": SQLite reads the file and refuses every write.
void WriteReadOnlyHeader(const std::filesystem::path& file) {
    RunSql(file, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value, checksum INTEGER) WITHOUT ROWID");
    OverwriteBytes(file, 18, "\x24");
}

std::filesystem::path WithLogSuffix(const std::filesystem::path& file) {
    std::filesystem::path log = file;
    log += "-wal";
    return log;
}

struct DamageCase {
    const char* name;
    Damage damage;
};

class DamagedFile : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedFile, IsMovedAsideWithALogLineAndAFreshStoreWorks) {
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / PrefsStore::kFileName;
    GetParam().damage(file);
    const auto damagedSize = std::filesystem::file_size(file);

    LogCapture capture;
    std::shared_ptr<PrefsStore> store = PrefsStore::Open(folder.Path());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "is unreadable"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "starting with empty preferences"));
    EXPECT_TRUE(store->IsPersistent());

    std::vector<std::string> aside;
    for (const std::string& name : folder.FileNames()) {
        const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
        if (name.rfind("prefs.db.corrupt-", 0) == 0 && !companion) aside.push_back(name);
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(std::filesystem::file_size(folder.Path() / aside[0]), damagedSize);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, aside[0]));

    EXPECT_FALSE(store->HasKey("key1"));
    ASSERT_TRUE(store->SetInt("fresh", 1));
    store.reset();
    EXPECT_EQ(PrefsStore::Open(folder.Path())->GetInt("fresh"), 1);
}

INSTANTIATE_TEST_SUITE_P(Prefs, DamagedFile,
                         testing::Values(DamageCase{"Garbage", WriteGarbage},
                                         DamageCase{"BrokenPages", DamagePages},
                                         DamageCase{"ForeignDatabase", WriteForeignDatabase},
                                         DamageCase{"UnknownTextEncoding", WriteUnknownTextEncoding},
                                         DamageCase{"ReadOnlyHeader", WriteReadOnlyHeader}),
                         [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST(DamagedFiles, EachOneIsKeptUnderItsOwnName) {
    TempFolder folder;
    for (int i = 0; i < 2; ++i) {
        WriteGarbage(folder.Path() / PrefsStore::kFileName);
        LogCapture capture;
        const std::shared_ptr<PrefsStore> store = PrefsStore::Open(folder.Path());
        EXPECT_TRUE(store->IsPersistent());
    }
    int aside = 0;
    for (const std::string& name : folder.FileNames()) {
        aside +=
            name.rfind("prefs.db.corrupt-", 0) == 0 && !name.ends_with("-wal") && !name.ends_with("-shm");
    }
    EXPECT_EQ(aside, 2);
}

TEST(DamagedFiles, TheirWriteAheadLogGoesAsideWithThem) {
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / PrefsStore::kFileName;
    WriteGarbage(file);
    std::ofstream(WithLogSuffix(file)) << "the log of the damaged file";
    LogCapture capture;
    std::shared_ptr<PrefsStore> store = PrefsStore::Open(folder.Path());
    ASSERT_TRUE(store->SetInt("fresh", 1));
    int logsAside = 0;
    for (const std::string& name : folder.FileNames()) {
        if (name.rfind("prefs.db.corrupt-", 0) == 0 && name.ends_with("-wal")) {
            ++logsAside;
            std::ifstream in(folder.Path() / name);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the log of the damaged file");
        }
    }
    EXPECT_EQ(logsAside, 1);
}

// What an interrupted copy or sync leaves: taken for an empty store, it would hide the loss.
TEST(DamagedFiles, AZeroLengthFileIsLoggedAndSetAside) {
    TempFolder folder;
    std::ofstream(folder.Path() / PrefsStore::kFileName).close();
    LogCapture capture;
    std::shared_ptr<PrefsStore> store = PrefsStore::Open(folder.Path());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "is unreadable (the file is empty)"));
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_TRUE(store->SetInt("k", 1));
    int aside = 0;
    for (const std::string& name : folder.FileNames()) aside += name.rfind("prefs.db.corrupt-", 0) == 0;
    EXPECT_EQ(aside, 1);
}

TEST(UnusableFolder, LeavesAWorkingStoreInMemoryForTheSession) {
    TempFolder folder;
    const std::filesystem::path blocker = folder.Path() / "taken";
    std::ofstream(blocker) << "a file where the folder should be";
    LogCapture capture;
    std::shared_ptr<PrefsStore> store = PrefsStore::Open(blocker);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "in memory for this session only"));
    EXPECT_FALSE(store->IsPersistent());
    ASSERT_TRUE(store->SetString("k", "v"));
    EXPECT_EQ(store->GetString("k"), "v");
    EXPECT_TRUE(std::filesystem::is_regular_file(blocker));
}

}  // namespace
}  // namespace engine
