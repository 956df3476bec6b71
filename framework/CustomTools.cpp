// The number ladder writes its digits itself: the standard library's fixed format would
// follow the C locale's separators and rounds ties to even, where amounts round half away
// from zero.
#include "framework/CustomTools.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/ChangeValueProcess.h"

using namespace engine;

namespace {

// Turns amounts into short text, animates number changes and parses colours. FromatString picks a
// rung of kLadder and leaves rounding and grouping to FormatGrouped. ShowChange keeps one driver
// object per text in TxDic, reuses it while it lives, and hands it a completion callback that
// drops the entry and destroys the object. The cap here makes DeltaTime count a 0.5 second frame
// as 0.1.
constexpr float kMaxDeltaSeconds = 0.1f;

// |value| rounded half away from zero to `decimals`, as digits with "," groups and "."
// before the decimals; a result of zero carries no sign.
std::string FormatGrouped(double value, int decimals) {
    // Neither NaN nor infinity prints with a '.', which the digit code below depends on.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-∞" : "∞";
    // Digits well beyond the ones kept are exact enough to decide the rounding.
    const std::string exact = fmt::format("{:.{}f}", std::fabs(value), decimals + 20);
    const size_t point = exact.find('.');
    std::string digits = exact.substr(0, point) + exact.substr(point + 1, static_cast<size_t>(decimals));
    // The first dropped digit decides the rounding, and the loop carries leftwards through nines:
    // 999.6 with no decimals starts as "999", the 6 turns it into "000", and the test after the
    // loop puts a 1 in front.
    if (exact[point + 1 + static_cast<size_t>(decimals)] >= '5') {
        size_t i = digits.size();
        while (i > 0) {
            --i;
            if (digits[i] == '9') {
                digits[i] = '0';
                continue;
            }
            ++digits[i];
            break;
        }
        if (i == 0 && digits[0] == '0') digits.insert(digits.begin(), '1');
    }
    // Counted after the carry, which may have added a digit. 1234.567 with two decimals holds
    // "123457", so four digits are integer ones, and a comma goes in where three of them remain:
    // "1,234.57".
    const size_t integerLength = digits.size() - static_cast<size_t>(decimals);
    std::string text;
    for (size_t i = 0; i < integerLength; ++i) {
        if (i > 0 && (integerLength - i) % 3 == 0) text.push_back(',');
        text.push_back(digits[i]);
    }
    if (decimals > 0) {
        text.push_back('.');
        text.append(digits, integerLength, std::string::npos);
    }
    const bool zero = std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
    if (value < 0 && !zero) text.insert(text.begin(), '-');
    return text;
}

struct Step {
    double bound;
    double divisor;
    const char* suffix;
};
// Bounds must descend, because the first match wins: 2.5e12 stops at 1e12 and gives "2,500.00B".
// NaN fails every comparison and falls through to the plain form.
constexpr Step kLadder[] = {
    {1e21, 1e18, "E"}, {1e18, 1e15, "Q"}, {1e15, 1e12, "T"},
    {1e12, 1e9, "B"},  {1e9, 1e6, "M"},   {1e3, 1e3, "K"},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string CustomTools::FromatString(double value) {
    for (const Step& step : kLadder) {
        if (value >= step.bound) return FormatGrouped(value / step.divisor, 2) + step.suffix;
    }
    return FormatGrouped(value, 0);
}

void CustomTools::ShowChange(Text* text, double start, double end, float seconds, std::string format) {
    if (text == nullptr) return;
    const int key = text->GetInstanceId();
    ChangeValueProcess* process = nullptr;
    if (auto it = TxDic.Get().find(key); it != TxDic.Get().end()) {
        if (GameObject* driver = it->second.driver.Get())
            process = driver->GetComponent<ChangeValueProcess>();
    }
    if (process == nullptr) {
        GameObject* driver = GameObject::Create("ChangeValueProcess");
        process = driver->AddComponent<ChangeValueProcess>();
        // Registered before Init, so that a completion running inside Init already finds the entry
        // to erase. An entry whose driver is gone is replaced here.
        TxDic.Get().insert_or_assign(key, Driver{text, driver});
    }
    const Handle<GameObject> driver(process->GetGameObject());
    process->Init(
        text, start, end, seconds,
        [key, driver](Text*) {
            auto it = TxDic.Get().find(key);
            // Erases the entry only while it still names this driver; one made since for the same
            // text stays.
            if (it != TxDic.Get().end() && it->second.driver == driver) TxDic.Get().erase(it);
            if (GameObject* object = driver.Get()) Object::Destroy(object);
        },
        std::move(format));
}

float CustomTools::DeltaTime() {
    return std::min(Time::DeltaTime(), kMaxDeltaSeconds);
}

Color CustomTools::HexToColor(std::string_view text) {
    if (text.size() == 7) {
        int bytes[3] = {};
        bool valid = true;
        for (int i = 0; i < 3; ++i) {
            const int high = HexDigit(text[1 + 2 * i]);
            const int low = HexDigit(text[2 + 2 * i]);
            // One -1 from HexDigit clears `valid` for good, so a byte computed from it is never
            // used.
            valid = valid && high >= 0 && low >= 0;
            bytes[i] = high * 16 + low;
        }
        if (valid) return Color(bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, 1.0f);
    }
    Log::Warning("[tq] HexToColor: \"{}\" is no \"#rrggbb\" colour", text);
    return Color::White();
}

Color CustomTools::GetColor(std::string_view text) {
    Color color = Color::White();
    if (!Color::FromHex(text, color)) return Color::White();
    return color;
}
