// Turns a canvas's graphics into device triangles: each graphic's local mesh is mapped
// through its transform and the canvas (straight to pixels, or through the UI camera),
// coloured by tint and material, and drawn batch by batch inside its mask's clip.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class Canvas;
class Graphic;

namespace detail {

class UIRenderer {
public:
    void DrawCanvas(RenderDevice& device, Canvas& canvas);
    // Draws one graphic as it would appear on the canvas (no clip).
    void DrawGraphic(RenderDevice& device, const Canvas& canvas, Graphic& graphic);

private:
    UIMesh m_mesh;
    std::vector<Vertex> m_vertices;
    std::vector<Rect> m_clipRects;
};

}  // namespace detail
}  // namespace engine
