// Shared helpers of the screens: the number ladder that writes large amounts short (K, M,
// B, T, Q, E), the animated number that counts a text from one value to another, the
// capped frame delta, and colour parsing. Numbers always use "," for digit groups and "."
// for decimals, whatever the device's locale, so amounts read the same everywhere.
#pragma once

#include "engine/core/GameContext.h"
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

class CustomTools {
public:
    // 1e3 up to 1e9 as thousands "K", then millions "M", billions "B", ... "E" from 1e21,
    // each with two decimals; below 1e3 (negative values too) the whole number. Digits in
    // groups of three: 999.6 -> "1,000", 1000 -> "1.00K", 1e9 -> "1,000.00M".
    [[nodiscard]] static std::string FromatString(double value);

    // Counts `text` from `start` to `end` over `seconds` of game time, showing `format`
    // with the ladder text of the value in place of "{0}" each frame; the last text shown
    // is always `end`, and with no time it is shown at once. A new call on a text that is
    // still counting restarts its count with the new values.
    static void ShowChange(engine::Text* text, double start, double end, float seconds,
                           std::string format = "{0}");

    // The scaled frame delta, never more than 0.1 seconds.
    [[nodiscard]] static float DeltaTime();

    // "#rrggbb" read byte by byte, alpha 1. Anything else is logged and gives white.
    [[nodiscard]] static engine::Color HexToColor(std::string_view text);
    // An HTML colour text ("#rgb", "#rrggbb", "#rrggbbaa", ...); opaque white when it does
    // not parse.
    [[nodiscard]] static engine::Color GetColor(std::string_view text);

private:
    struct Driver {
        engine::Handle<engine::Text> text;
        engine::Handle<engine::GameObject> driver;
    };
    // Keyed by the text's instance id: the driver object that animates it.
    static inline engine::ContextField<std::map<int, Driver>> TxDic;
};
