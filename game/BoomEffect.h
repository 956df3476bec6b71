// An explosion of random colour: every time it is enabled it picks one of four colours
// and gives it to every particle system and sprite below it.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

class BoomEffect : public engine::Behaviour {
public:
    static constexpr std::array<std::string_view, 4> colors = {"#FF00DB", "#FFE700", "#9500FF", "#FF6900"};

protected:
    void OnEnable() override;
};

ENGINE_COMPONENT(BoomEffect, engine::Behaviour);
