// Colour names as web pages know them, for the few that game texts use.
#include "engine/ui/HtmlColor.h"

#include <cctype>

namespace engine {
namespace {

// Turns a colour text into a Color, passing anything that starts with '#' to Color::FromHex and
// looking up the rest in a small table, ignoring case.
struct Named {
    std::string_view name;
    Color color;
};

// As in CSS, "green" is the half-bright one and "lime" the full one.
constexpr Named kNames[] = {
    {"red", Color(1.0f, 0.0f, 0.0f)},     {"green", Color(0.0f, 0.5f, 0.0f)},
    {"lime", Color(0.0f, 1.0f, 0.0f)},    {"blue", Color(0.0f, 0.0f, 1.0f)},
    {"white", Color(1.0f, 1.0f, 1.0f)},   {"black", Color(0.0f, 0.0f, 0.0f)},
    {"yellow", Color(1.0f, 1.0f, 0.0f)},  {"cyan", Color(0.0f, 1.0f, 1.0f)},
    {"magenta", Color(1.0f, 0.0f, 1.0f)}, {"grey", Color(0.5f, 0.5f, 0.5f)},
    {"gray", Color(0.5f, 0.5f, 0.5f)},    {"orange", Color(1.0f, 0.647f, 0.0f)},
    {"purple", Color(0.5f, 0.0f, 0.5f)},  {"brown", Color(0.647f, 0.165f, 0.165f)},
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, which a plain char may
        // hold for non-ASCII bytes, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

bool HtmlColor::TryParse(std::string_view text, Color& out) {
    // The empty check must come first, as front() needs a character.
    if (!text.empty() && text.front() == '#') return Color::FromHex(text, out);
    for (const Named& named : kNames) {
        if (SameIgnoringCase(named.name, text)) {
            out = named.color;
            return true;
        }
    }
    return false;
}

}  // namespace engine
