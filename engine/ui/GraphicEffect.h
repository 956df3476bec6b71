// Effects that change a graphic's mesh before it is drawn: a drop shadow, or an outline
// made of four shadows. They sit on the graphic's object and act in component order.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class GraphicEffect : public Behaviour {
public:
    virtual void ModifyMesh(UIMesh& mesh) = 0;

protected:
    GraphicEffect() = default;
};

// A copy of the graphic in effectColor, offset by effectDistance, drawn underneath.
class Shadow : public GraphicEffect {
public:
    void ModifyMesh(UIMesh& mesh) override;

    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance{1.0f, -1.0f};  // canvas units
    bool useGraphicAlpha = true;          // the copy fades with the graphic
};

// Four shadows at (+-x, +-y) of effectDistance.
class Outline final : public Shadow {
public:
    void ModifyMesh(UIMesh& mesh) override;
};

ENGINE_COMPONENT(GraphicEffect, Behaviour);
ENGINE_COMPONENT(Shadow, GraphicEffect, effectColor, effectDistance, useGraphicAlpha);
ENGINE_COMPONENT(Outline, Shadow);

}  // namespace engine
