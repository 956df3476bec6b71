// Command line of the headless runner.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct HeadlessOptions {
    int frames = 600;                  // frames to run unless the game quits first
    uint64_t seed = 1;                 // seeds every random draw
    int screenWidth = 1080;            // simulated screen, pixels
    int screenHeight = 1920;
    std::string prefsFolder;           // empty: the player's own preference folder
    std::string startScene;            // empty: build index 0
    std::string stopAtScene;           // stop after the first frame this scene is active in
    bool forceLog = false;             // keep the engine log on even where the game turns it off
    bool quiet = false;                // no log on stderr (the summary still prints)
};

// Parses argv; on a bad argument returns empty and fills `error`.
std::optional<HeadlessOptions> ParseHeadlessOptions(const std::vector<std::string>& args, std::string& error);

// The usage text printed for --help and after a bad argument.
const char* HeadlessUsage();
