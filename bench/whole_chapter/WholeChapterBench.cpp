// Chapter 1 played whole by the autopilot, headless and without drawing, from the main menu
// to home again: how many simulated seconds one wall second plays (budget: at least 200 on
// one core) and the peak resident memory of the process (budget: at most 80 MB).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>

#include "app/headless/AutopilotRuns.h"

namespace {

constexpr uint64_t kSeed = 1;

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_WholeChapterAutopilot(benchmark::State& state) {
    // Each run's new player lives in a preference folder of its own, which syncs every
    // commit to disk: on memory when the machine has it, so the figure is the game's and
    // not the disk's (on a shared disk the syncs alone about halve it).
    if (std::filesystem::is_directory("/dev/shm")) setenv("TMPDIR", "/dev/shm", 1);
    HeadlessOptions options;
    options.quiet = true;
    options.autopilot = true;
    double simulated = 0.0;
    bool cleared = true;
    for (auto _ : state) {
        AutopilotRun run(options, kSeed);
        const autopilot::RunRecord record = run.Play();
        simulated += record.simulatedSeconds;
        cleared = cleared && record.end == autopilot::RunEnd::Cleared;
    }
    if (!cleared) state.SkipWithError("the autopilot did not clear chapter 1");
    state.counters["simulated_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_WholeChapterAutopilot)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
