// Colour texts as UI markup writes them: "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a
// colour name ("red", "green", "white"...). Rich-text tags and screen code share it.
#pragma once

#include <string_view>

#include "engine/math/Color.h"

namespace engine {

class HtmlColor {
public:
    // False (and `out` untouched) for anything else.
    static bool TryParse(std::string_view text, Color& out);
};

}  // namespace engine
