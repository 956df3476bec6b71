// Names of the keyboard keys, for scripted input files and log lines.
#include "engine/input/KeyCode.h"

#include <array>

namespace engine {

namespace {

// Indexed by the enumerator's value, so the names must stand in the exact order of KeyCode: A is
// 17, and so is "A" here. A name too many does not compile, but one too few leaves an empty entry
// at the end.
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "None",       "Escape",    "Return",     "Space",       "Backspace",
    "Tab",        "Delete",    "UpArrow",    "DownArrow",   "LeftArrow",
    "RightArrow", "LeftShift", "RightShift", "LeftControl", "RightControl",
    "LeftAlt",    "RightAlt",  "A",          "B",           "C",
    "D",          "E",         "F",          "G",           "H",
    "I",          "J",         "K",          "L",           "M",
    "N",          "O",         "P",          "Q",           "R",
    "S",          "T",         "U",          "V",           "W",
    "X",          "Y",         "Z",          "Alpha0",      "Alpha1",
    "Alpha2",     "Alpha3",    "Alpha4",     "Alpha5",      "Alpha6",
    "Alpha7",     "Alpha8",    "Alpha9",     "F1",          "F2",
    "F3",         "F4",        "F5",         "F6",          "F7",
    "F8",         "F9",        "F10",        "F11",         "F12",
};

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    const int index = static_cast<int>(key);
    // Count itself equals the table's size, so it falls out here too and reads as "None".
    if (index < 0 || index >= kKeyCodeCount) return kNames[0];
    return kNames[static_cast<size_t>(index)];
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    // Starts past index 0, so the text "None" gives an empty result, just as an unknown name does,
    // and not KeyCode::None.
    for (size_t i = 1; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<KeyCode>(i);
    }
    return std::nullopt;
}

}  // namespace engine
