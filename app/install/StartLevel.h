// The runners' --start-level: once the main menu shows, do what its start button does
// for a chosen level of the current theme's first chapter (the chapter, the level, the
// switch to Game, which spends the stamina) and nothing more.
#pragma once

#include <optional>
#include <string_view>

// The level number of a --start-level value: a whole number from 1; none otherwise.
[[nodiscard]] std::optional<int> ParseStartLevel(std::string_view text);

class StartLevel {
public:
    explicit StartLevel(int level) : m_level(level) {}
    // Call after every frame: starts the run on the first frame the main menu is open.
    // True once the start was made (or refused with a log line: a level the chapter does
    // not have starts nothing).
    bool Step();
    [[nodiscard]] bool Done() const { return m_done; }

private:
    int m_level;
    bool m_done = false;
};
