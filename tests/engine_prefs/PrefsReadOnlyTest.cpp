// A preference folder the game may read but not write (a read-only mount, another user's
// folder): saved values stay readable, the session's writes live in memory over them.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {
namespace {

// Runs `check` where the folder cannot be written: as another user when the tests run as
// root (for whom permissions do not hold), after taking the folder's write permission
// away otherwise. Returns what `check` reports ("" when all held).
std::string WithoutWriteAccess(const std::filesystem::path& folder,
                               std::string (*check)(const std::filesystem::path&)) {
    chmod(folder.c_str(), 0555);
    chmod((folder / PrefsStore::kFileName).c_str(), 0444);
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        const std::string failures = check(folder);
        const ssize_t written = write(fds[1], failures.data(), failures.size());
        _exit(written == static_cast<ssize_t>(failures.size()) ? 0 : 4);
    }
    close(fds[1]);
    std::string failures;
    char buffer[256];
    for (ssize_t n = 0; (n = read(fds[0], buffer, sizeof(buffer))) > 0;)
        failures.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    chmod(folder.c_str(), 0755);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        failures += " (the check exited with " + std::to_string(status) + ")";
    return failures;
}

std::string ReadSavedValuesAndWriteInMemory(const std::filesystem::path& folder) {
    std::string failures;
    auto expect = [&](bool held, const char* what) {
        if (!held) failures += std::string(what) + "; ";
    };
    LogCapture capture;
    std::shared_ptr<PrefsStore> store = PrefsStore::Open(folder);
    expect(store->GetInt("coins") == 250, "the saved integer reads back");
    expect(store->GetString("name") == "Knight", "the saved text reads back");
    expect(!store->IsPersistent(), "the store says it does not persist");
    expect(capture.Count(LogLevel::Warning) == 1, "one warning");
    expect(capture.Contains(LogLevel::Warning, "changes made in this session will not be kept"),
           "the warning says changes are not kept");
    expect(capture.Count(LogLevel::Error) == 0, "no error");
    expect(store->SetInt("coins", 300), "a write is taken");
    expect(store->DeleteKey("name"), "a delete is taken");
    expect(store->GetInt("coins") == 300, "the session reads its own write");
    expect(!store->HasKey("name"), "the session reads its own delete");
    expect(capture.Count(LogLevel::Warning) == 1, "still one warning after writing");
    return failures;
}

TEST(ReadOnlyFolder, KeepsSavedValuesReadableAndTheSessionsWritesInMemory) {
    TempFolder folder;
    {
        std::shared_ptr<PrefsStore> store = PrefsStore::Open(folder.Path());
        ASSERT_TRUE(store->SetInt("coins", 250));
        ASSERT_TRUE(store->SetString("name", "Knight"));
    }
    chmod(folder.Path().c_str(), 0755);
    EXPECT_EQ(WithoutWriteAccess(folder.Path(), ReadSavedValuesAndWriteInMemory), "");
    // Nothing of the session reached the file.
    std::shared_ptr<PrefsStore> store = PrefsStore::Open(folder.Path());
    EXPECT_EQ(store->GetInt("coins"), 250);
    EXPECT_EQ(store->GetString("name"), "Knight");
}

}  // namespace
}  // namespace engine
