// Whole-process start-up: the headless runner from exec to the first frame of the game
// scene, through the login scene and its loading bar.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/support/SpawnProcess.h"

namespace {

// Budget: headless process start to the first frame of the "Game" scene at most 150 ms.
void BM_HeadlessProcessToFirstFrameOfGameScene(benchmark::State& state) {
    const auto prefs =
        std::filesystem::temp_directory_path() / ("vk-bench-flow-" + std::to_string(::getpid()));
    std::filesystem::create_directories(prefs);
    const std::string prefsArg = prefs.string();
    for (auto _ : state) {
        if (!bench::RunToCompletion({HEADLESS_RUNNER_PATH, "--frames", "1000", "--stop-at-scene", "Game",
                                     "--quiet", "--prefs", prefsArg.c_str()})) {
            state.SkipWithError("the headless runner did not start or failed");
            break;
        }
    }
    std::filesystem::remove_all(prefs);
}
BENCHMARK(BM_HeadlessProcessToFirstFrameOfGameScene)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
