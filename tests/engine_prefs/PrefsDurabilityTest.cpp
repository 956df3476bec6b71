// A child process writes as fast as it can and reports each write that returned; it is
// killed in the middle of the burst, and every reported write must be in the file.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {
namespace {

constexpr int kBatchSize = 10;

std::string KeyOf(int index) {
    return "entry" + std::to_string(index);
}

// Odd groups of writes go through a batch and are reported only once it closed.
bool IsBatched(int index) {
    return (index / kBatchSize) % 2 == 1;
}

[[noreturn]] void WriteUntilKilled(const std::filesystem::path& folder, int reportFd) {
    std::shared_ptr<PrefsStore> store = PrefsStore::Open(folder);
    auto write = [&](int index) {
        return index % 2 == 0 ? store->SetInt(KeyOf(index), index * 7)
                              : store->SetString(KeyOf(index), "text " + std::to_string(index));
    };
    auto report = [&](int index) {
        if (::write(reportFd, &index, sizeof(index)) != static_cast<ssize_t>(sizeof(index))) _exit(3);
    };
    for (int group = 0;; group += kBatchSize) {
        if (!IsBatched(group)) {
            for (int index = group; index < group + kBatchSize; ++index) {
                if (!write(index)) _exit(2);
                report(index);
            }
            continue;
        }
        {
            PrefsBatch batch(store);
            for (int index = group; index < group + kBatchSize; ++index) {
                if (!write(index)) _exit(2);
            }
        }
        for (int index = group; index < group + kBatchSize; ++index) report(index);
    }
}

TEST(Durability, EveryWriteThatReturnedSurvivesAKilledProcess) {
    TempFolder folder;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        WriteUntilKilled(folder.Path(), fds[1]);
    }
    close(fds[1]);

    std::set<int> reported;
    auto readOne = [&] {
        int index = 0;
        if (read(fds[0], &index, sizeof(index)) != static_cast<ssize_t>(sizeof(index))) return false;
        reported.insert(index);
        return true;
    };
    // Kill at an arbitrary point of the burst, not at a group boundary.
    while (reported.size() < 237 && readOne()) {
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
    while (readOne()) {
    }
    close(fds[0]);
    ASSERT_GE(reported.size(), 237u);

    std::shared_ptr<PrefsStore> store = PrefsStore::Open(folder.Path());
    for (int index : reported) {
        SCOPED_TRACE(index);
        if (index % 2 == 0) {
            EXPECT_EQ(store->GetInt(KeyOf(index), -1), index * 7);
        } else {
            EXPECT_EQ(store->GetString(KeyOf(index)), "text " + std::to_string(index));
        }
    }
    // A batch cut short by the kill left all of its writes out or none.
    const int after = *reported.rbegin() + 1;
    const int group = after / kBatchSize * kBatchSize;
    if (IsBatched(group)) {
        int present = 0;
        for (int index = group; index < group + kBatchSize; ++index) present += store->HasKey(KeyOf(index));
        EXPECT_TRUE(present == 0 || present == kBatchSize) << present;
    }
}

}  // namespace
}  // namespace engine
