// The outline is built in local world units, then every point goes through the screen
// mapper, so a plane-facing circle becomes the ellipse the perspective makes of it.
#include "engine/render/ShapeRenderer.h"

#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/ShapePath.h"
#include "engine/render/detail/ScreenMapper.h"

namespace engine {

void ShapeRenderer::Draw(const RenderContext& context) {
    detail::ScreenMapper mapper(*this, context, facing);
    if (!mapper.IsVisible()) return;
    const float w = std::abs(size.x);
    const float h = std::abs(size.y);
    if (w <= 0.0f || h <= 0.0f) return;
    const int segments = ShapePath::CircleSegments(Mathf::Max(w, h) * 0.5f * mapper.GetPixelsPerUnit());
    // One buffer for every shape of every frame: drawing asks the heap for nothing.
    static thread_local std::vector<Vector2> outline;
    outline.clear();
    switch (shape) {
        case ShapeKind::Circle:
            ShapePath::Ellipse(Vector2::Zero(), Vector2(w * 0.5f, h * 0.5f), segments, outline);
            break;
        case ShapeKind::Box:
            ShapePath::Rectangle(Rect(-w * 0.5f, -h * 0.5f, w, h), outline);
            break;
        case ShapeKind::Capsule: {
            const float radius = Mathf::Min(w, h) * 0.5f;
            const Vector2 axis = w > h ? Vector2(w * 0.5f - radius, 0.0f) : Vector2(0.0f, h * 0.5f - radius);
            ShapePath::Capsule(-axis, axis, radius, segments, outline);
            break;
        }
    }
    for (Vector2& point : outline) point = mapper.Map(point);
    if (!mapper.IsVisible()) return;
    const Material& material = *GetSharedMaterial();
    if (filled && outlineWidth > 0.0f) {
        context.device.FillConvexPolygonOutlined(outline, material.ResolveColor(color),
                                                 material.ResolveColor(outlineColor),
                                                 outlineWidth * mapper.GetPixelsPerUnit());
        return;
    }
    if (filled) context.device.FillConvexPolygon(outline, material.ResolveColor(color));
    if (outlineWidth > 0.0f) {
        context.device.DrawPolygon(outline, material.ResolveColor(outlineColor),
                                   outlineWidth * mapper.GetPixelsPerUnit());
    }
}

}  // namespace engine
