// Colour tag parsing. The colour in force changes only at tags, so spans are emitted
// when a tag changes it; the stack of open colours is a small fixed array, since nesting
// deeper than a handful of levels does not occur in game texts (deeper tags stay literal).
#include "engine/ui/RichText.h"

#include <array>
#include <cctype>

#include "engine/math/Color.h"

namespace engine {
namespace {

constexpr size_t kMaxDepth = 8;

bool NamedColor(std::string_view name, Color& out) {
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named kNames[] = {
        {"red", Color(1.0f, 0.0f, 0.0f)},       {"green", Color(0.0f, 0.5f, 0.0f)},
        {"lime", Color(0.0f, 1.0f, 0.0f)},      {"blue", Color(0.0f, 0.0f, 1.0f)},
        {"white", Color(1.0f, 1.0f, 1.0f)},     {"black", Color(0.0f, 0.0f, 0.0f)},
        {"yellow", Color(1.0f, 1.0f, 0.0f)},    {"cyan", Color(0.0f, 1.0f, 1.0f)},
        {"magenta", Color(1.0f, 0.0f, 1.0f)},   {"grey", Color(0.5f, 0.5f, 0.5f)},
        {"gray", Color(0.5f, 0.5f, 0.5f)},      {"orange", Color(1.0f, 0.647f, 0.0f)},
        {"purple", Color(0.5f, 0.0f, 0.5f)},
    };
    for (const Named& named : kNames) {
        if (named.name.size() != name.size()) continue;
        bool same = true;
        for (size_t i = 0; i < name.size() && same; ++i) {
            same = std::tolower(static_cast<unsigned char>(name[i])) == named.name[i];
        }
        if (same) {
            out = named.color;
            return true;
        }
    }
    return false;
}

// "<color=VALUE>" at `at`: the colour and the tag's length.
bool OpeningTag(std::string_view text, size_t at, Color& color, size_t& length) {
    constexpr std::string_view kPrefix = "<color=";
    if (text.compare(at, kPrefix.size(), kPrefix) != 0) return false;
    const size_t close = text.find('>', at + kPrefix.size());
    if (close == std::string_view::npos) return false;
    std::string_view value = text.substr(at + kPrefix.size(), close - at - kPrefix.size());
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    const bool parsed = (!value.empty() && value.front() == '#') ? Color::FromHex(value, color) : NamedColor(value, color);
    if (!parsed) return false;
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
        if (depth > 0 && plain.size() > spanStart) spans.push_back({spanStart, plain.size(), stack[depth - 1]});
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
