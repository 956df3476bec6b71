// fmt without the "L" option and std::from_chars never consult a locale; that is the
// whole point of going through them rather than streams or printf.
#include "framework/save/PrefsText.h"

#include <charconv>
#include <system_error>

#include <fmt/format.h>

namespace {

// Works on the view alone and copies nothing, so the result lives only as long as the caller's
// text.
std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // std::from_chars accepts a leading "-" but no "+". The sign goes after the blanks, so " +7 "
    // becomes "7".
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end is checked as well as the
    // error. As an int, "12x" stops at the "x" and is refused, and "3000000000" is refused as out
    // of range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string PrefsText::FormatInt(int value) {
    return fmt::format("{}", value);
}

std::string PrefsText::FormatFloat(float value) {
    // Rounds to seven significant digits and turns to an exponent for large values: 0.1 gives
    // "0.1", 12345678 gives "1.234568E+07".
    return fmt::format("{:.7G}", value);
}

std::string PrefsText::FormatDouble(double value) {
    return fmt::format("{}", value);
}

std::optional<int> PrefsText::ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<float> PrefsText::ParseFloat(std::string_view text) {
    return ParseWhole<float>(text);
}

std::optional<double> PrefsText::ParseDouble(std::string_view text) {
    return ParseWhole<double>(text);
}
