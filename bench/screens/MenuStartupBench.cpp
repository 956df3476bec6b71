// Whole-process start-up to the main menu: the headless runner from exec through the login
// scene and the loading screen to the frame the main menu opens in.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/support/SpawnProcess.h"

namespace {

// Budget: headless process start to the first frame of the main menu at most 150 ms.
void BM_HeadlessProcessToFirstFrameOfMainMenu(benchmark::State& state) {
    const auto prefs =
        std::filesystem::temp_directory_path() / ("vk-bench-menu-" + std::to_string(::getpid()));
    std::filesystem::create_directories(prefs);
    const std::string prefsArg = prefs.string();
    for (auto _ : state) {
        if (!bench::RunToCompletion({HEADLESS_RUNNER_PATH, "--frames", "1000", "--stop-at-state",
                                     "PrepareGame", "--quiet", "--prefs", prefsArg.c_str()})) {
            state.SkipWithError("the headless runner did not start or failed");
            break;
        }
    }
    std::filesystem::remove_all(prefs);
}
BENCHMARK(BM_HeadlessProcessToFirstFrameOfMainMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
