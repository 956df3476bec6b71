/*
 * Turns run figures into JSON, one object for a single run and one with totals over a batch. Both
 * take the spelling of an end from the same function, so a run's "end" value, unless it is "none",
 * is also the key it is counted under in the summary.
 */
#include "tools/autopilot/RunRecord.h"

#include <algorithm>

namespace autopilot {

std::string_view RunEndName(RunEnd end) {
    switch (end) {
        case RunEnd::None:
            return "none";
        case RunEnd::Cleared:
            return "cleared";
        case RunEnd::Died:
            return "died";
        case RunEnd::FrameLimit:
            return "frame-limit";
        case RunEnd::Stuck:
            return "stuck";
    }
    // Reached only by a value outside the enumerators, since the switch returns for each of them.
    return "none";
}

nlohmann::json RunRecord::ToJson() const {
    return {{"seed", seed},
            {"chapter", chapter},
            {"bossId", bossId},
            {"level", level},
            {"levelsCleared", levelsCleared},
            {"end", RunEndName(end)},
            {"revives", revives},
            {"frames", frames},
            {"simulatedSeconds", simulatedSeconds},
            {"gold", gold},
            {"items", items},
            {"kills", kills}};
}

nlohmann::json SummaryJson(std::span<const RunRecord> runs, double wallSeconds) {
    nlohmann::json ends = nlohmann::json::object();
    // None is not counted, so the four counts can add up to less than "runs"; an end that no run
    // met still gets its key, with 0.
    for (RunEnd end : {RunEnd::Cleared, RunEnd::Died, RunEnd::FrameLimit, RunEnd::Stuck}) {
        ends[std::string(RunEndName(end))] =
            std::count_if(runs.begin(), runs.end(), [end](const RunRecord& run) { return run.end == end; });
    }
    long frames = 0;
    double simulated = 0.0;
    long levels = 0;
    long gold = 0;
    long kills = 0;
    for (const RunRecord& run : runs) {
        frames += run.frames;
        simulated += run.simulatedSeconds;
        // Sums the highest level started, not levelsCleared: two runs at levels 3 and 6 give a
        // meanLevel of 4.5.
        levels += run.level;
        gold += run.gold;
        kills += run.kills;
    }
    // An empty batch divides by 1, so meanLevel comes out as 0 instead of 0/0.
    const double count = runs.empty() ? 1.0 : static_cast<double>(runs.size());
    return {{"runs", runs.size()},
            {"ends", ends},
            {"meanLevel", static_cast<double>(levels) / count},
            {"gold", gold},
            {"kills", kills},
            {"frames", frames},
            {"simulatedSeconds", simulated},
            {"wallSeconds", wallSeconds},
            {"simulatedPerWallSecond", wallSeconds > 0.0 ? simulated / wallSeconds : 0.0}};
}

}  // namespace autopilot
