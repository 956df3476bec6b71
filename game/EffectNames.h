// Pool names of the stone game's effects.
#pragma once

#include <string_view>

struct EffectNames {
    static constexpr std::string_view Circle = "Circle";
    static constexpr std::string_view yan = "yan";
};
