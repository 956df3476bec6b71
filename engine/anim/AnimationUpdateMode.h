// Which clock an animated component runs on: game time (stops while the game is paused)
// or unscaled time (screens that animate over a paused game).
#pragma once

#include <string_view>
#include <utility>

#include "engine/core/FieldTraits.h"

namespace engine {

enum class AnimationUpdateMode { Normal, UnscaledTime };

template <>
struct EnumNames<AnimationUpdateMode> {
    static constexpr std::pair<std::string_view, AnimationUpdateMode> values[] = {
        {"normal", AnimationUpdateMode::Normal},
        {"unscaledTime", AnimationUpdateMode::UnscaledTime},
    };
};

}  // namespace engine
