// Rich-text colour tags of UI texts: "<color=#rrggbb>...</color>" (also #rgb, #rrggbbaa
// and a few colour names, with or without quotes) become colour spans over the plain
// text that is laid out and drawn. Tags nest; an unclosed tag runs to the end; anything
// that is not a well-formed colour tag stays in the text as written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace engine {

class RichText {
public:
    // Fills `plain` with the text without tags and `spans` with the coloured byte ranges
    // of `plain` (in order, not overlapping). Both are cleared first.
    static void Parse(std::string_view text, std::string& plain, std::vector<TextColorRange>& spans);
};

}  // namespace engine
