// What the preference store keeps, how it reads entries back, and how it answers
// keys of another type.
#include <climits>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {
namespace {

// Writes entries through a store on a temporary folder, then opens the folder again so that what
// is read back comes from the file. The fixture owns the folder and the store open on it; Reopen
// swaps that store for a new one, and StoredType looks at the same file through a separate SQLite
// connection. The batch tests open a second store on the folder to see what has been committed so
// far. The tests that open the static Prefs functions on a folder close them again at the end.
class PrefsStoreTest : public testing::Test {
protected:
    std::shared_ptr<PrefsStore> Reopen() {
        // Released before the new store opens; a plain assignment would open the second store
        // while the first was still alive.
        m_store.reset();
        m_store = PrefsStore::Open(m_folder.Path());
        return m_store;
    }

    // The storage class SQLite holds for the key, read past the store.
    std::string StoredType(std::string_view key) {
        sqlite3* db = nullptr;
        // A separate connection sees committed entries only, so an entry written in a batch that
        // is still open would come back as "absent".
        sqlite3_open_v2((m_folder.Path() / PrefsStore::kFileName).c_str(), &db, SQLITE_OPEN_READONLY,
                        nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT typeof(value) FROM prefs WHERE key = ?1", -1, &statement, nullptr);
        // The length is passed so that a key containing a NUL is not cut short. SQLITE_STATIC
        // makes no copy, which holds because the statement is finalized before the caller's key
        // can go away.
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        std::string type = "absent";
        if (sqlite3_step(statement) == SQLITE_ROW) {
            // The text belongs to the statement, so it is copied before the finalize below frees
            // it.
            type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        // Finalized first: sqlite3_close refuses to close a connection that still has statements.
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return type;
    }

    // Declared before the store, which needs its path to open; members are destroyed in reverse,
    // so the store closes before its folder is removed.
    TempFolder m_folder;
    std::shared_ptr<PrefsStore> m_store = PrefsStore::Open(m_folder.Path());
};

TEST_F(PrefsStoreTest, IntegersSurviveReopeningExactly) {
    const int values[] = {0, -7, 1, INT_MIN, INT_MAX};
    for (int value : values) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(m_store->SetInt("n", value));
        // The default 3 is none of the values, so a missing entry cannot pass for a stored one.
        EXPECT_EQ(Reopen()->GetInt("n", 3), value);
    }
}

TEST_F(PrefsStoreTest, RealsSurviveReopeningBitForBit) {
    const float values[] = {2.5f,
                            -0.0f,
                            1e-7f,
                            3.14159274f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity()};
    for (float value : values) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(m_store->SetFloat("r", value));
        const float read = Reopen()->GetFloat("r", 9.0f);
        // -0.0f == 0.0f is true, so the comparison below would not notice a lost sign.
        EXPECT_EQ(std::signbit(read), std::signbit(value));
        EXPECT_EQ(read, value);
    }
}

TEST_F(PrefsStoreTest, TextsAndKeysAreStoredAsGivenByteForByte) {
    // The NUL rows give their lengths, since a plain literal would end at the first NUL. The
    // quoted row would break a statement that had its values pasted into the SQL text.
    const std::string rows[][2] = {
        {"empty", ""},
        {"", "value under the empty key"},
        {"unicode 勇者", "héros ⚔"},
        {std::string("nul\0key", 7), std::string("a\0b\0", 4)},
        {"quote'key\"", "'); DROP TABLE prefs; --"},
        {"long", std::string(100000, 'z')},
    };
    for (const auto& row : rows) ASSERT_TRUE(m_store->SetString(row[0], row[1]));
    Reopen();
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row[0]));
        EXPECT_TRUE(m_store->HasKey(row[0]));
        EXPECT_EQ(m_store->GetString(row[0], "default"), row[1]);
    }
    // A key cut at its NUL would have been stored as "nul".
    EXPECT_FALSE(m_store->HasKey("nul"));
}

TEST_F(PrefsStoreTest, NumbersAreStoredNativelyNotAsText) {
    ASSERT_TRUE(m_store->SetInt("i", 12));
    ASSERT_TRUE(m_store->SetFloat("f", 2.5f));
    // A text that looks like a number: a column with numeric affinity would turn it into the real
    // 2.5.
    ASSERT_TRUE(m_store->SetString("s", "2.5"));
    EXPECT_EQ(StoredType("i"), "integer");
    EXPECT_EQ(StoredType("f"), "real");
    EXPECT_EQ(StoredType("s"), "text");
}

TEST_F(PrefsStoreTest, ReadingAnotherTypeGivesTheDefault) {
    ASSERT_TRUE(m_store->SetInt("int", 5));
    ASSERT_TRUE(m_store->SetFloat("real", 2.5f));
    // A read that converted would give 5 for this text; GetInt has to give -1, and GetFloat on
    // "int" has to give -1 as well, not 5.
    ASSERT_TRUE(m_store->SetString("text", "5"));
    const char* keys[] = {"int", "real", "text", "absent"};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        const std::string name = key;
        EXPECT_EQ(m_store->GetInt(key, -1), name == "int" ? 5 : -1);
        EXPECT_EQ(m_store->GetFloat(key, -1.0f), name == "real" ? 2.5f : -1.0f);
        EXPECT_EQ(m_store->GetString(key, "d"), name == "text" ? "5" : "d");
        EXPECT_EQ(m_store->HasKey(key), name != "absent");
    }
}

TEST_F(PrefsStoreTest, ASetReplacesTheEntryAndItsType) {
    ASSERT_TRUE(m_store->SetString("k", "text"));
    ASSERT_TRUE(m_store->SetInt("k", 4));
    EXPECT_EQ(m_store->GetInt("k", 0), 4);
    EXPECT_EQ(m_store->GetString("k", "gone"), "gone");
    EXPECT_EQ(StoredType("k"), "integer");
}

TEST_F(PrefsStoreTest, NanIsRefusedAndTheEntryKept) {
    LogCapture capture;
    ASSERT_TRUE(m_store->SetFloat("r", 1.5f));
    // SQLite turns a bound NaN into NULL, so letting it through would replace 1.5 with no number
    // at all.
    EXPECT_FALSE(m_store->SetFloat("r", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "refused to store NaN under 'r'"));
    EXPECT_EQ(m_store->GetFloat("r", 0.0f), 1.5f);
}

TEST_F(PrefsStoreTest, DeletingOneKeyOrAllIsKeptAcrossReopening) {
    ASSERT_TRUE(m_store->SetInt("a", 1));
    ASSERT_TRUE(m_store->SetString("b", "2"));
    ASSERT_TRUE(m_store->SetFloat("c", 3.0f));
    EXPECT_TRUE(m_store->DeleteKey("a"));
    // Deleting a key that is absent counts as success.
    EXPECT_TRUE(m_store->DeleteKey("never there"));
    Reopen();
    EXPECT_FALSE(m_store->HasKey("a"));
    EXPECT_EQ(m_store->GetInt("a", 8), 8);
    EXPECT_TRUE(m_store->HasKey("b"));
    EXPECT_TRUE(m_store->DeleteAll());
    Reopen();
    EXPECT_FALSE(m_store->HasKey("b"));
    EXPECT_FALSE(m_store->HasKey("c"));
    EXPECT_TRUE(m_store->SetInt("after", 1));
}

TEST_F(PrefsStoreTest, OneFileInTheNamedFolderWhichIsCreatedWhenMissing) {
    const std::filesystem::path nested = m_folder.Path() / "a" / "b";
    std::shared_ptr<PrefsStore> store = PrefsStore::Open(nested);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->FilePath(), nested / "prefs.db");
    ASSERT_TRUE(store->SetInt("x", 1));
    store->Save();
    EXPECT_TRUE(std::filesystem::exists(nested / "prefs.db"));
}

TEST_F(PrefsStoreTest, SaveFoldsTheLogIntoTheMainFile) {
    ASSERT_TRUE(m_store->SetString("k", std::string(20000, 'v')));
    // Without the checkpoint the entry could still sit in the "-wal" file, which the copy below
    // leaves behind.
    ASSERT_TRUE(m_store->Save());
    // The main file alone, copied while the store is still open, holds the entry.
    TempFolder copy;
    std::filesystem::copy_file(m_store->FilePath(), copy.Path() / PrefsStore::kFileName);
    EXPECT_EQ(PrefsStore::Open(copy.Path())->GetString("k").size(), 20000u);
}

class PrefsBatchTest : public PrefsStoreTest {};

TEST_F(PrefsBatchTest, WritesInsideAreVisibleAtOnceAndCommittedWhenTheScopeCloses) {
    {
        PrefsBatch batch(m_store);
        ASSERT_TRUE(m_store->SetInt("a", 1));
        {
            // Closing this inner batch must not commit, or the second store opened below would
            // find "a" as 1 instead of its default -1.
            PrefsBatch inner(m_store);
            ASSERT_TRUE(m_store->SetString("b", "two"));
        }
        EXPECT_EQ(m_store->GetString("b"), "two");
        // Nothing is committed before the outermost batch closes.
        EXPECT_EQ(PrefsStore::Open(m_folder.Path())->GetInt("a", -1), -1);
        // Set and deleted in the same batch, so "a" is gone once it commits.
        EXPECT_TRUE(m_store->DeleteKey("a"));
        ASSERT_TRUE(m_store->SetInt("c", 3));
    }
    std::shared_ptr<PrefsStore> other = PrefsStore::Open(m_folder.Path());
    EXPECT_FALSE(other->HasKey("a"));
    EXPECT_EQ(other->GetString("b"), "two");
    EXPECT_EQ(other->GetInt("c"), 3);
}

TEST_F(PrefsBatchTest, SaveInsideABatchCommitsWhatItHoldsSoFar) {
    PrefsBatch batch(m_store);
    ASSERT_TRUE(m_store->SetInt("early", 1));
    ASSERT_TRUE(m_store->Save());
    ASSERT_TRUE(m_store->SetInt("late", 2));
    // Opened while the batch still holds "late"; Save ended the first transaction, and later
    // writes belong to the next one.
    std::shared_ptr<PrefsStore> other = PrefsStore::Open(m_folder.Path());
    EXPECT_EQ(other->GetInt("early"), 1);
    EXPECT_FALSE(other->HasKey("late"));
}

TEST(PrefsFacade, ForwardsToTheStoreOfTheFolderItWasOpenedOn) {
    TempFolder first;
    TempFolder second;
    Prefs::Open(first.Path());
    EXPECT_EQ(Prefs::Current()->FilePath(), first.Path() / "prefs.db");
    ASSERT_TRUE(Prefs::SetInt("KEY_AUDIO", 1));
    {
        PrefsBatch batch;
        ASSERT_TRUE(Prefs::SetString("s", "v"));
        ASSERT_TRUE(Prefs::SetFloat("f", 0.5f));
    }
    // Entries belong to the folder: the key is absent here and is found again once the first
    // folder is reopened.
    Prefs::Open(second.Path());
    EXPECT_FALSE(Prefs::HasKey("KEY_AUDIO"));
    Prefs::Open(first.Path());
    EXPECT_EQ(Prefs::GetInt("KEY_AUDIO"), 1);
    EXPECT_EQ(Prefs::GetString("s"), "v");
    EXPECT_EQ(Prefs::GetFloat("f"), 0.5f);
    EXPECT_TRUE(Prefs::DeleteAll());
    EXPECT_FALSE(Prefs::HasKey("s"));
    EXPECT_TRUE(Prefs::Save());
    Prefs::Close();
}

TEST(PrefsFacade, AStoreReplacedDuringABatchStaysAliveUntilTheBatchCommits) {
    TempFolder first;
    TempFolder second;
    Prefs::Open(first.Path());
    {
        PrefsBatch batch;
        ASSERT_TRUE(Prefs::SetInt("kept", 7));
        // The write of 7 is still uncommitted here, and Prefs lets go of the first store, so the
        // batch's own reference has to keep it alive.
        Prefs::Open(second.Path());
    }
    // Read directly from the first folder, because Prefs now points at the second.
    EXPECT_EQ(PrefsStore::Open(first.Path())->GetInt("kept"), 7);
    Prefs::Close();
}

TEST(PrefsFacade, DefaultFolderFollowsTheDataHomeConvention) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer from getenv; afterwards the pointer only
    // tells an unset variable from an empty one.
    const std::string previous = saved ? saved : "";
    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(Prefs::DefaultFolder(), std::filesystem::path("/data/home/VolleyKnight"));
    // The XDG convention has relative paths ignored, so the folder must come from elsewhere, and
    // is surely absolute only when HOME is set.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(Prefs::DefaultFolder().filename(), "VolleyKnight");
    EXPECT_TRUE(Prefs::DefaultFolder().is_absolute() || !std::getenv("HOME"));
    if (saved) {
        setenv("XDG_DATA_HOME", previous.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

}  // namespace
}  // namespace engine
