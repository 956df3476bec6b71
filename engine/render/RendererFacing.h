// How a world renderer's flat picture is placed: turned to face the camera (actors,
// bullets, numbers), or lying in its object's local XY plane (floor tiles, shadows).
#pragma once

#include <string_view>
#include <utility>

#include "engine/core/FieldTraits.h"

namespace engine {

enum class RendererFacing {
    Billboard,  // screen-aligned, sized by its distance from the camera
    Plane,      // the object's local XY plane, projected corner by corner
};

template <>
struct EnumNames<RendererFacing> {
    static constexpr std::pair<std::string_view, RendererFacing> values[] = {
        {"Billboard", RendererFacing::Billboard}, {"Plane", RendererFacing::Plane}};
};

}  // namespace engine
