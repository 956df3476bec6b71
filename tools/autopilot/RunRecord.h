// What one autopilot run came to, as the runner prints it (one JSON line per run), and the
// summary line over several runs. Only simulated figures go into a run's line, so the same
// seed and options give the same line on any machine; wall time goes into the summary.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace autopilot {

// Why a run ended. The names are those of the JSON lines.
enum class RunEnd {
    None,        // still going
    Cleared,     // the chapter's last level and its boss were cleared
    Died,        // the hero died with no revive left, or the offer was declined or ran out
    FrameLimit,  // the runner's frame limit came first
    Stuck,       // a screen the pilot waited on never let it go on
};

[[nodiscard]] std::string_view RunEndName(RunEnd end);

struct RunRecord {
    uint64_t seed = 0;
    int chapter = 0;        // the boss notice's button, from 1
    int bossId = 0;         // of that chapter
    int level = 0;          // the highest level number of the chapter that was started
    int levelsCleared = 0;  // levels whose monsters (and boss) were all cleared
    RunEnd end = RunEnd::None;
    int revives = 0;  // revives by video taken
    int frames = 0;   // from the first frame of the world to home (or the limit)
    double simulatedSeconds = 0.0;
    int gold = 0;   // the run's gold as the game controller counts it at End
    int items = 0;  // equipment items gained in the run
    int kills = 0;  // monsters and bosses that died

    [[nodiscard]] nlohmann::json ToJson() const;
};

// Totals over runs: how each ended, levels, frames; `wallSeconds` is the whole batch's.
[[nodiscard]] nlohmann::json SummaryJson(std::span<const RunRecord> runs, double wallSeconds);

}  // namespace autopilot
