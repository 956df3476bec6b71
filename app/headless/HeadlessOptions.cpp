/*
 * Turns the command line into a HeadlessOptions and tells which frames are due a screenshot.
 * ParseHeadlessOptions goes through the words once, from left to right, and gives each value's
 * text to a small parser that answers false for bad input. The first mistake ends the parse with a
 * message. Rules between options are checked after the loop, since options may come in any order.
 */
#include "app/headless/HeadlessOptions.h"

#include <charconv>
#include <string_view>

#include "app/install/StartLevel.h"
#include "game/GameState.h"

namespace {

// Accepts the text only when all of it is the number: "12x" stops at the x and fails, as do empty
// text, a leading space or plus sign, and a value too large for the type. An unsigned type refuses
// a minus sign as well.
template <typename Number>
bool ParseNumber(std::string_view text, Number& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Splits at the first lower-case x: "1080x1920" gives 1080 and 1920, while "1080x1920x2" fails
// because "1920x2" is no number. The upper bound limits the memory a screen can take.
bool ParseScreen(std::string_view text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width > 0 &&
           height > 0 && width <= kMaxScreenSide && height <= kMaxScreenSide;
}

// For "1,60,600" it reads 1, cuts the text to "60,600", and goes on until no comma is left. An
// empty entry between commas fails, but a comma at the very end is accepted. Frames are appended,
// so naming the option twice joins both lists.
bool ParseFrameList(std::string_view text, std::vector<int>& frames) {
    while (!text.empty()) {
        const size_t comma = text.find(',');
        int frame = 0;
        // Without a comma the count is npos, and substr then takes the rest of the text.
        if (!ParseNumber(text.substr(0, comma), frame) || frame < 1) return false;
        frames.push_back(frame);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return !frames.empty();
}

// The match is exact, capitals included. A new state has to be added to this list, and to the
// usage text and error message that spell the names out.
bool IsGameStateName(std::string_view name) {
    for (GameState state : {GameState::Loading, GameState::PrepareGame, GameState::Game, GameState::End,
                            GameState::ReviveGame}) {
        if (GameStateName(state) == name) return true;
    }
    return false;
}

}  // namespace

// The two options add up: every 60 with a list of 1 and 90 gives frames 1, 60, 90, 120 and so on.
// An interval of 0 means off and is tested first, which also keeps the remainder from dividing by
// zero.
bool IsScreenshotFrame(const HeadlessOptions& options, int frame) {
    if (options.screenshotEvery > 0 && frame % options.screenshotEvery == 0) return true;
    for (int at : options.screenshotAt) {
        if (at == frame) return true;
    }
    return false;
}

// A string literal, so the caller has nothing to free. It is written by hand; a new option in the
// parser needs its line here too.
const char* HeadlessUsage() {
    return "usage: volley_knight_headless [--frames N] [--seed S] [--screen WxH] [--prefs DIR]\n"
           "                              [--scene NAME] [--stop-at-scene NAME] [--log] [--quiet]\n"
           "                              [--screenshot-every N] [--screenshot-at F,F,...] [--out DIR]\n"
           "                              [--input FILE] [--stop-at-state STATE] [--start-level N]\n"
           "                              [--autopilot [--runs N] [--chapter N] [--revive video|decline]]\n"
           "  STATE: Loading, PrepareGame, Game, End or ReviveGame\n"
           "  --start-level N: once the main menu shows, start level N of the current theme's first\n"
           "                   chapter as its start button would\n"
           "  --autopilot: play whole runs through the screens and the move stick from the main menu\n"
           "               to home again, each in a fresh world with a new player (the --prefs folder\n"
           "               instead when named); one JSON line per run and a summary line\n"
           "  --runs N: N runs from seeds S, S+1, ... (default 1); --frames limits each run\n"
           "  --chapter N: the boss notice's button to tap, from 1 (default 1)\n"
           "  --revive video|decline: what to do with the revive offer (default video)\n";
}

// Takes the words after the program's name: the first one is already read as an option. When an
// option with a single value is repeated, the last one counts.
std::optional<HeadlessOptions> ParseHeadlessOptions(const std::vector<std::string>& args,
                                                    std::string& error) {
    HeadlessOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next word, whatever it looks like, and moves i past it so the loop does not
        // read it as an option: "--prefs --log" names a folder called "--log". The view points
        // into args, which is why text that is kept is copied into a string.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string_view text;
        if (arg == "--") {
            continue;  // what a wrapper script may put before the game's options
        } else if (arg == "--log") {
            options.forceLog = true;
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--frames") {
            if (!value(text)) return std::nullopt;
            // Zero frames is allowed here, unlike the counts below that start at 1.
            if (!ParseNumber(text, options.frames) || options.frames < 0) {
                error = "--frames takes a whole number of frames";
                return std::nullopt;
            }
            // Tells a named 600 from the default 600, as an autopilot run without --frames uses
            // kAutopilotFrameLimit instead.
            options.framesGiven = true;
        } else if (arg == "--seed") {
            if (!value(text)) return std::nullopt;
            if (!ParseNumber(text, options.seed)) {
                error = "--seed takes a whole number";
                return std::nullopt;
            }
        } else if (arg == "--screen") {
            if (!value(text)) return std::nullopt;
            if (!ParseScreen(text, options.screenWidth, options.screenHeight)) {
                error = "--screen takes WIDTHxHEIGHT in pixels from 1 to " + std::to_string(kMaxScreenSide) +
                        " per side, e.g. 1080x1920";
                return std::nullopt;
            }
        } else if (arg == "--prefs") {
            if (!value(text)) return std::nullopt;
            options.prefsFolder = std::string(text);
        } else if (arg == "--screenshot-every") {
            if (!value(text)) return std::nullopt;
            // Zero is refused because it stands for no interval in IsScreenshotFrame.
            if (!ParseNumber(text, options.screenshotEvery) || options.screenshotEvery < 1) {
                error = "--screenshot-every takes a whole number of frames from 1";
                return std::nullopt;
            }
        } else if (arg == "--screenshot-at") {
            if (!value(text)) return std::nullopt;
            if (!ParseFrameList(text, options.screenshotAt)) {
                error = "--screenshot-at takes frame numbers from 1 separated by commas, e.g. 1,60,600";
                return std::nullopt;
            }
        } else if (arg == "--out") {
            if (!value(text)) return std::nullopt;
            options.screenshotFolder = std::string(text);
        } else if (arg == "--stop-at-scene") {
            if (!value(text)) return std::nullopt;
            options.stopAtScene = std::string(text);
        } else if (arg == "--scene") {
            if (!value(text)) return std::nullopt;
            options.startScene = std::string(text);
        } else if (arg == "--input") {
            if (!value(text)) return std::nullopt;
            options.inputFile = std::string(text);
        } else if (arg == "--stop-at-state") {
            if (!value(text)) return std::nullopt;
            if (!IsGameStateName(text)) {
                error = "--stop-at-state takes Loading, PrepareGame, Game, End or ReviveGame";
                return std::nullopt;
            }
            options.stopAtState = std::string(text);
        } else if (arg == "--start-level") {
            if (!value(text)) return std::nullopt;
            // The desktop game reads its --start-level with the same function, so both accept the
            // same text.
            const std::optional<int> level = ParseStartLevel(text);
            if (!level) {
                error = "--start-level takes a level number from 1";
                return std::nullopt;
            }
            options.startLevel = *level;
        } else if (arg == "--autopilot") {
            options.autopilot = true;
        } else if (arg == "--runs") {
            if (!value(text)) return std::nullopt;
            if (!ParseNumber(text, options.runs) || options.runs < 1) {
                error = "--runs takes a whole number of runs from 1";
                return std::nullopt;
            }
        } else if (arg == "--chapter") {
            if (!value(text)) return std::nullopt;
            if (!ParseNumber(text, options.chapter) || options.chapter < 1) {
                error = "--chapter takes a chapter number from 1";
                return std::nullopt;
            }
        } else if (arg == "--revive") {
            if (!value(text)) return std::nullopt;
            if (text != "video" && text != "decline") {
                error = "--revive takes video or decline";
                return std::nullopt;
            }
            options.reviveByVideo = text == "video";
        } else {
            error = "unknown argument " + arg;
            return std::nullopt;
        }
    }
    // Compares with the defaults, not with what was named, so "--runs 1" without --autopilot
    // passes. A changed default in HeadlessOptions has to be changed here as well.
    if (!options.autopilot && (options.runs != 1 || options.chapter != 1 || !options.reviveByVideo)) {
        error = "--runs, --chapter and --revive go with --autopilot";
        return std::nullopt;
    }
    // Level 0 and an empty file name are the values of options that were not given.
    if (options.autopilot && (options.startLevel > 0 || !options.inputFile.empty())) {
        error = "--autopilot plays from the main menu by itself; it takes neither --start-level nor --input";
        return std::nullopt;
    }
    return options;
}
