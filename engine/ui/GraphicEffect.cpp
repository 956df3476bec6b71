// Shadow and outline meshes.
#include "engine/ui/GraphicEffect.h"

namespace engine {

// Both effects work by handing UIMesh::AddShiftedCopy an offset and a colour, Shadow once and
// Outline four times.
void Shadow::ModifyMesh(UIMesh& mesh) {
    mesh.AddShiftedCopy(effectDistance, effectColor, useGraphicAlpha);
}

void Outline::ModifyMesh(UIMesh& mesh) {
    const Vector2 d = effectDistance;
    // A distance of (1, -1) becomes (1, -1), (1, 1), (-1, -1) and (-1, 1).
    const Vector2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    for (const Vector2& offset : offsets) mesh.AddShiftedCopy(offset, effectColor, useGraphicAlpha);
}

}  // namespace engine
