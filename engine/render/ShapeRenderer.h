// Draws a flat shape in the world: circle (or ellipse), box or capsule, sized in world
// units, filled and/or outlined, facing the camera or lying in the object's plane. The
// placeholder look of actors, bullets and props.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererFacing.h"

namespace engine {

enum class ShapeKind { Circle, Box, Capsule };

template <>
struct EnumNames<ShapeKind> {
    static constexpr std::pair<std::string_view, ShapeKind> values[] = {
        {"Circle", ShapeKind::Circle}, {"Box", ShapeKind::Box}, {"Capsule", ShapeKind::Capsule}};
};

class ShapeRenderer final : public Renderer {
public:
    void Draw(const RenderContext& context) override;

    ShapeKind shape = ShapeKind::Circle;
    // World units: a circle's two diameters, a box's sides, a capsule's width and length
    // (along the longer side).
    Vector2 size{1.0f, 1.0f};
    Color color = Color::White();  // fill, times the material's main colour
    bool filled = true;
    Color outlineColor = Color::Black();
    float outlineWidth = 0.0f;  // world units, inside the edge; 0: no outline
    RendererFacing facing = RendererFacing::Billboard;
};

ENGINE_COMPONENT(ShapeRenderer, Renderer, shape, size, color, filled, outlineColor, outlineWidth, facing);

}  // namespace engine
