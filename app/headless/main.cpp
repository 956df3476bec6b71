// Entry of the headless runner: parses the options, runs, prints the summary (with
// --autopilot: one JSON line per run, then the summary line).
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/headless/AutopilotRuns.h"
#include "app/headless/HeadlessRunner.h"

namespace {

int RunAutopilot(const HeadlessOptions& options) {
    const auto wallStart = std::chrono::steady_clock::now();
    // Progress is for a person watching; logs and pipes get only the JSON lines.
    const bool showProgress = ::isatty(STDERR_FILENO) != 0;
    int done = 0;
    // The callback handles each record as it is handed over, while the returned vector is kept for
    // the closing summary, so a batch cut short still leaves the lines already printed.
    const std::vector<autopilot::RunRecord> runs =
        RunAutopilotBatch(options, [&](const autopilot::RunRecord& run) {
            std::printf("%s\n", run.ToJson().dump().c_str());
            // Standard output is fully buffered when it goes to a pipe or a file, so without the
            // flush a reader would get the lines late and in blocks.
            std::fflush(stdout);
            ++done;
            if (showProgress) {
                std::fprintf(stderr, "autopilot: run %d of %d (seed %llu): level %d, %s\n", done,
                             options.runs, static_cast<unsigned long long>(run.seed), run.level,
                             std::string(autopilot::RunEndName(run.end)).c_str());
            }
        });
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("%s\n", autopilot::SummaryJson(runs, wallSeconds).dump().c_str());
    // Success means one record for each requested run, however the runs ended: 9 records for 10
    // requested runs give 1.
    return static_cast<int>(runs.size()) == options.runs ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Looked for before parsing, so a help request succeeds even beside an option the parser would
    // refuse.
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::fputs(HeadlessUsage(), stdout);
            return 0;
        }
    }
    std::string error;
    auto options = ParseHeadlessOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "volley_knight_headless: %s\n%s", error.c_str(), HeadlessUsage());
        // Status 2 marks a bad command line, apart from the 1 of a run that failed.
        return 2;
    }
    if (options->autopilot) return RunAutopilot(*options);
    const HeadlessSummary summary = RunHeadless(*options);
    std::printf("%s\n", summary.ToJson().dump().c_str());
    // Logged errors do not change the status; they show only in the summary.
    return summary.started ? 0 : 1;
}
