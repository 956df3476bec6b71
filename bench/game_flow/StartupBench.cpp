// Whole-process start-up: the headless runner from exec to the first frame of the game
// scene, through the login scene and its loading bar.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

extern char** environ;

namespace {

// Budget: headless process start to the first frame of the "Game" scene at most 150 ms.
void BM_HeadlessProcessToFirstFrameOfGameScene(benchmark::State& state) {
    const auto prefs = std::filesystem::temp_directory_path() / ("vk-bench-flow-" + std::to_string(::getpid()));
    std::filesystem::create_directories(prefs);
    const std::string prefsArg = prefs.string();
    for (auto _ : state) {
        const char* argv[] = {HEADLESS_RUNNER_PATH, "--frames", "1000", "--stop-at-scene", "Game", "--quiet",
                              "--prefs", prefsArg.c_str(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            state.SkipWithError("could not start the headless runner");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the headless runner failed");
            break;
        }
    }
    std::filesystem::remove_all(prefs);
}
BENCHMARK(BM_HeadlessProcessToFirstFrameOfGameScene)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
