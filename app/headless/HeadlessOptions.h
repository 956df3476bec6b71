// Command line of the headless runner.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/ProductInfo.h"

// A simulated screen is drawn into memory: 8192 x 8192 is 256 MiB of pixels already.
constexpr int kMaxScreenSide = 8192;

struct HeadlessOptions {
    int frames = 600;                            // frames to run unless the game quits first
    uint64_t seed = 1;                           // seeds every random draw
    int screenWidth = ProductInfo::DesignWidth;  // simulated screen, pixels
    int screenHeight = ProductInfo::DesignHeight;
    std::string prefsFolder;        // empty: the player's own preference folder
    std::string startScene;         // empty: build index 0
    std::string stopAtScene;        // stop after the first frame this scene is active in
    int screenshotEvery = 0;        // > 0: a screenshot every N frames
    std::vector<int> screenshotAt;  // frame numbers (1 = the first frame) to take screenshots at
    std::string screenshotFolder = "screenshots";  // where screenshots go (--out)
    bool forceLog = false;                         // keep the engine log on even where the game turns it off
    bool quiet = false;                            // no log on stderr (the summary still prints)
    std::string inputFile;      // an input timeline (InputScript JSON) played from the first frame
    std::string stopAtState;    // stop after the first frame the run controller is in this state
    int startLevel = 0;         // > 0: start a run at this level as soon as the main menu shows
    bool framesGiven = false;   // --frames was named (with --autopilot: the limit of each run)
    bool autopilot = false;     // the autopilot plays whole runs from the main menu
    int runs = 1;               // autopilot runs, from consecutive seeds
    int chapter = 1;            // the boss notice's button the autopilot taps, from 1
    bool reviveByVideo = true;  // the autopilot takes the revive offer's video (else declines it)
};

// Frames an autopilot run may take when --frames is not named: an hour of play.
constexpr int kAutopilotFrameLimit = 60 * 60 * 60;

// True when a screenshot is due after frame `frame` (counted from 1).
[[nodiscard]] bool IsScreenshotFrame(const HeadlessOptions& options, int frame);

// Parses argv; on a bad argument returns empty and fills `error`.
std::optional<HeadlessOptions> ParseHeadlessOptions(const std::vector<std::string>& args, std::string& error);

// The usage text printed for --help and after a bad argument.
const char* HeadlessUsage();
