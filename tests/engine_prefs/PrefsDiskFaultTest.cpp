// Disks that refuse writes: a full disk, and an I/O error at every write or sync of a
// burst in turn. Nothing acknowledged is lost, nothing refused is dropped, and the file
// opens afterwards.
#include <map>

#include <gtest/gtest.h>

#include "FaultyDisk.h"
#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {
namespace {

// How the writes kept pending get their next chance once the disk takes writes again.
struct Retry {
    const char* name;
    void (*retry)(std::shared_ptr<PrefsStore>& store);
};

const Retry kRetries[] = {
    {"NextWrite", [](std::shared_ptr<PrefsStore>& store) { EXPECT_TRUE(store->SetInt("later", 1)); }},
    {"Save", [](std::shared_ptr<PrefsStore>& store) { EXPECT_TRUE(store->Save()); }},
    {"Exit", [](std::shared_ptr<PrefsStore>& store) { store.reset(); }},
};

class FullDisk : public testing::TestWithParam<Retry> {};

TEST_P(FullDisk, LosesNothingOnceSpaceReturns) {
    TempFolder folder;
    FaultyDisk disk;
    std::shared_ptr<PrefsStore> store = PrefsStore::Open(folder.Path());
    ASSERT_TRUE(store->SetInt("before", 1));
    ASSERT_TRUE(store->SetString("doomed", "x"));

    LogCapture capture;
    disk.SetFull(true);
    EXPECT_FALSE(store->SetInt("during", 2));
    EXPECT_FALSE(store->DeleteKey("doomed"));
    {
        PrefsBatch batch(store);
        store->SetString("batched", "in a batch");
        store->SetFloat("real", 0.5f);
    }
    EXPECT_FALSE(store->SetInt("during", 3));
    EXPECT_TRUE(store->HasPendingWrites());
    // One line while they wait, not one per write.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "it is kept and retried"));
    // The game reads what it wrote.
    EXPECT_EQ(store->GetInt("during"), 3);
    EXPECT_FALSE(store->HasKey("doomed"));
    EXPECT_EQ(store->GetString("batched"), "in a batch");
    EXPECT_FALSE(store->Save());

    disk.SetFull(false);
    GetParam().retry(store);
    if (store) {
        EXPECT_FALSE(store->HasPendingWrites());
    }
    store.reset();
    store = PrefsStore::Open(folder.Path());
    EXPECT_EQ(store->GetInt("before"), 1);
    EXPECT_EQ(store->GetInt("during"), 3);
    EXPECT_FALSE(store->HasKey("doomed"));
    EXPECT_EQ(store->GetString("batched"), "in a batch");
    EXPECT_EQ(store->GetFloat("real"), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Prefs, FullDisk, testing::ValuesIn(kRetries),
                         [](const testing::TestParamInfo<Retry>& info) { return info.param.name; });

TEST(FullDisk, DeleteAllWaitsInOrderBeforeLaterWrites) {
    TempFolder folder;
    FaultyDisk disk;
    std::shared_ptr<PrefsStore> store = PrefsStore::Open(folder.Path());
    ASSERT_TRUE(store->SetInt("old", 1));
    LogCapture capture;
    disk.SetFull(true);
    EXPECT_FALSE(store->DeleteAll());
    EXPECT_FALSE(store->SetInt("new", 2));
    EXPECT_FALSE(store->HasKey("old"));
    disk.SetFull(false);
    store.reset();
    store = PrefsStore::Open(folder.Path());
    EXPECT_FALSE(store->HasKey("old"));
    EXPECT_EQ(store->GetInt("new"), 2);
}

TEST(FullDisk, WritesStillRefusedAtExitAreReportedLost) {
    TempFolder folder;
    FaultyDisk disk;
    std::shared_ptr<PrefsStore> store = PrefsStore::Open(folder.Path());
    LogCapture capture;
    disk.SetFull(true);
    EXPECT_FALSE(store->SetInt("never", 1));
    store.reset();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "could not be saved before closing and are lost"));
}

// A burst of plain writes, a batch, a delete and a save: every kind of commit the store makes.
constexpr int kBurst = 16;

std::string KeyOf(int i) {
    return "entry" + std::to_string(i);
}

// Writes the burst; returns what the store acknowledged (key to value).
std::map<std::string, int> WriteBurst(PrefsStore& store, const std::shared_ptr<PrefsStore>& shared) {
    std::map<std::string, int> acknowledged;
    for (int i = 0; i < 6; ++i) {
        if (store.SetInt(KeyOf(i), i * 10)) acknowledged[KeyOf(i)] = i * 10;
    }
    {
        std::map<std::string, int> batched;
        {
            PrefsBatch batch(shared);
            for (int i = 6; i < 11; ++i) {
                if (store.SetInt(KeyOf(i), i * 10)) batched[KeyOf(i)] = i * 10;
            }
        }
        // A batch is acknowledged once it closed with nothing left waiting.
        if (!store.HasPendingWrites()) acknowledged.insert(batched.begin(), batched.end());
    }
    store.Save();
    for (int i = 11; i < kBurst; ++i) {
        if (store.SetInt(KeyOf(i), i * 10)) acknowledged[KeyOf(i)] = i * 10;
    }
    // A refused delete may still land (retried later, or its sync failed after the write):
    // either state of the key is right then.
    store.DeleteKey(KeyOf(0));
    acknowledged.erase(KeyOf(0));
    return acknowledged;
}

TEST(InjectedFaults, AFailureAtAnyWriteOrSyncOfABurstLosesNoAcknowledgedWrite) {
    FaultyDisk disk;
    int operations = 0;
    {
        TempFolder folder;
        std::shared_ptr<PrefsStore> store = PrefsStore::Open(folder.Path());
        disk.ResetCount();
        WriteBurst(*store, store);
        store.reset();
        operations = disk.Operations();
    }
    ASSERT_GT(operations, kBurst);
    for (const bool persistent : {false, true}) {
        for (int n = 1; n <= operations; ++n) {
            SCOPED_TRACE(testing::Message() << "failing operation " << n << (persistent ? " and after" : ""));
            TempFolder folder;
            std::map<std::string, int> acknowledged;
            {
                LogCapture quiet;
                std::shared_ptr<PrefsStore> store = PrefsStore::Open(folder.Path());
                disk.FailAt(n, persistent);
                acknowledged = WriteBurst(*store, store);
                store.reset();
                disk.Heal();
            }
            LogCapture capture;
            std::shared_ptr<PrefsStore> store = PrefsStore::Open(folder.Path());
            EXPECT_EQ(capture.Count(LogLevel::Error), 0);
            EXPECT_TRUE(store->IsPersistent());
            for (const auto& [key, value] : acknowledged) EXPECT_EQ(store->GetInt(key, -1), value) << key;
            // Whatever else reached the file reached it whole.
            for (int i = 1; i < kBurst; ++i) {
                const int read = store->GetInt(KeyOf(i), -1);
                EXPECT_TRUE(read == -1 || read == i * 10) << KeyOf(i) << " reads " << read;
            }
            // A passing fault drops nothing: what it refused was written at a later chance.
            if (!persistent) {
                for (int i = 1; i < kBurst; ++i) EXPECT_EQ(store->GetInt(KeyOf(i), -1), i * 10) << KeyOf(i);
                EXPECT_FALSE(store->HasKey(KeyOf(0)));
            }
        }
    }
}

}  // namespace
}  // namespace engine
