// Colour tag parsing. The colour in force changes only at tags, so spans are emitted
// when a tag changes it; the stack of open colours is a small fixed array, since nesting
// deeper than a handful of levels does not occur in game texts (deeper tags stay literal).
#include "engine/ui/RichText.h"

#include <array>

#include "engine/math/Color.h"
#include "engine/ui/HtmlColor.h"

namespace engine {
namespace {

constexpr size_t kMaxDepth = 8;

// "<color=VALUE>" at `at`: the colour and the tag's length.
bool OpeningTag(std::string_view text, size_t at, Color& color, size_t& length) {
    constexpr std::string_view kPrefix = "<color=";
    if (text.compare(at, kPrefix.size(), kPrefix) != 0) return false;
    const size_t close = text.find('>', at + kPrefix.size());
    if (close == std::string_view::npos) return false;
    std::string_view value = text.substr(at + kPrefix.size(), close - at - kPrefix.size());
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    if (!HtmlColor::TryParse(value, color)) return false;
    length = close + 1 - at;
    return true;
}

}  // namespace

void RichText::Parse(std::string_view text, std::string& plain, std::vector<TextColorRange>& spans) {
    constexpr std::string_view kClosing = "</color>";
    plain.clear();
    spans.clear();
    std::array<Color, kMaxDepth> stack{};
    size_t depth = 0;
    size_t spanStart = 0;
    // Ends the span of the colour in force (if any) at the current plain position.
    const auto closeSpan = [&] {
        if (depth > 0 && plain.size() > spanStart)
            spans.push_back({spanStart, plain.size(), stack[depth - 1]});
        spanStart = plain.size();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            Color color;
            size_t length = 0;
            if (depth < kMaxDepth && OpeningTag(text, i, color, length)) {
                closeSpan();
                stack[depth++] = color;
                i += length;
                continue;
            }
            if (depth > 0 && text.compare(i, kClosing.size(), kClosing) == 0) {
                closeSpan();
                --depth;
                i += kClosing.size();
                continue;
            }
        }
        plain.push_back(text[i]);
        ++i;
    }
    closeSpan();
}

}  // namespace engine
