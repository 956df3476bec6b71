// The headless runner's --autopilot: whole runs played by the autopilot, each in a fresh
// world booted as the runner boots one, on a fresh preference folder of its own (a new
// player; the --prefs folder instead when one is named), with the game's draws and the
// pilot's own seeded from the run's seed. The house ads answer at once and the frames wait
// for them, so a seed and the options give the same run, frame for frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "app/headless/HeadlessOptions.h"
#include "tools/autopilot/Autopilot.h"
#include "tools/autopilot/RunRecord.h"

namespace platform::ads {
class HouseAdSdk;
}

// One run: the world is booted on construction and torn down with the object.
class AutopilotRun {
public:
    AutopilotRun(const HeadlessOptions& options, uint64_t seed);
    ~AutopilotRun();
    AutopilotRun(const AutopilotRun&) = delete;
    AutopilotRun& operator=(const AutopilotRun&) = delete;

    // False when the world could not be booted (no scene documents, no first scene).
    [[nodiscard]] bool Started() const { return m_started; }
    // One frame as the runner makes it (the ad in front, or the game), then the pilot's step.
    void Frame();
    // Frames until the pilot is home again or the frame limit; what the run came to.
    autopilot::RunRecord Play();
    [[nodiscard]] bool IsDone() const;
    // A new pilot for another run in the same world, from the menu the last run came home to.
    void StartAnotherRun(uint64_t seed);
    [[nodiscard]] int Frames() const { return m_frames; }
    [[nodiscard]] const autopilot::Autopilot& Pilot() const { return m_pilot; }
    // The record as it stands, with the frames and simulated time so far.
    [[nodiscard]] autopilot::RunRecord Record() const;

private:
    HeadlessOptions m_options;
    std::filesystem::path m_ownPrefs;  // the run's own folder, removed at the end; empty with --prefs
    std::shared_ptr<platform::ads::HouseAdSdk> m_ads;
    uint64_t m_seed = 0;
    autopilot::Autopilot m_pilot;
    bool m_started = false;
    int m_frames = 0;
    int m_frameLimit = 0;
};

// The --autopilot batch: options.runs runs from options.seed on; `onRun` hears each record
// as its run ends (the runner prints it).
std::vector<autopilot::RunRecord> RunAutopilotBatch(
    const HeadlessOptions& options, const std::function<void(const autopilot::RunRecord&)>& onRun);
