// Number texts go through the preference stores' invariant parser, so a value text reads
// the same on every device; int64 has no parser there and gets its own.
#include "model/detail/ModelText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "framework/MyUtils.h"
#include "framework/save/PrefsText.h"

namespace ModelText {

namespace {

std::string_view Trim(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::vector<std::string> SplitKeepEmpty(std::string_view text, char separator) {
    const std::vector<std::string_view> views = MyUtils::Split(text, separator);
    return std::vector<std::string>(views.begin(), views.end());
}

std::optional<int32_t> ParseInt(std::string_view text) {
    return PrefsText::ParseInt(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> value = PrefsText::ParseFloat(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

int32_t Saturate(int64_t value) {
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value < kMin ? kMin : (value > kMax ? kMax : value));
}

int32_t SaturatingAdd(int32_t a, int64_t b) {
    // Beyond 2^40 the sum saturates whatever a is, so limiting b first keeps the wide
    // sum from overflowing without changing any result.
    constexpr int64_t kLimit = int64_t{1} << 40;
    return Saturate(static_cast<int64_t>(a) + std::clamp(b, -kLimit, kLimit));
}

}  // namespace ModelText
