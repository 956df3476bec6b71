#include "platform/host/IntegerText.h"

#include <charconv>

namespace platform {

std::optional<int32_t> ParseWholeInt32(std::string_view text) {
    // from_chars takes no leading '+'; the host's integer parser does.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace platform
