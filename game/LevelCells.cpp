/*
 * Cuts table cells into parts and reads a part as an int. Split returns views into the caller's
 * text, so that text must outlive them.
 */
#include "game/LevelCells.h"

#include <charconv>

namespace LevelCells {

std::optional<int> WholeNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses leftovers: "12a" reads as 12 but stops at the a. A number too large
    // for int arrives as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t next = text.find(separator, start);
        // Even an empty text yields one part, so callers may read the first without a size check.
        parts.push_back(
            text.substr(start, next == std::string_view::npos ? std::string_view::npos : next - start));
        if (next == std::string_view::npos) break;
        start = next + 1;
    }
    return parts;
}

}  // namespace LevelCells
