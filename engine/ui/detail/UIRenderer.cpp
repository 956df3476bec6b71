// Canvas drawing. Clip rectangles are computed once per canvas draw, each intersected
// with its outer clip, so a graphic switches the device clip only when its mask differs
// from its predecessor's.
#include "engine/ui/detail/UIRenderer.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine::detail {
namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.XMin(), b.XMin());
    const float y0 = std::max(a.YMin(), b.YMin());
    const float x1 = std::min(a.XMax(), b.XMax());
    const float y1 = std::min(a.YMax(), b.YMax());
    // Rectangles that don't overlap collapse to zero size instead of turning inside out: x ranges
    // 0 to 10 and 20 to 30 give x0 = 20 and x1 = 10, so the right edge is raised to 20.
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

}  // namespace

void UIRenderer::DrawCanvas(RenderDevice& device, Canvas& canvas) {
    const auto& elements = canvas.GetElements();
    const auto& clips = canvas.GetClips();
    m_clipRects.clear();
    // A clip's parent must come before it in the list, because the parent's finished rectangle is
    // read while the array is still being filled. One entry is pushed per clip, empty ones
    // included, so clip indices stay valid here.
    for (const Canvas::Clip& clip : clips) {
        Rect rect = clip.mask->GetScreenRect(canvas);
        if (clip.parent >= 0) rect = Intersect(rect, m_clipRects[static_cast<size_t>(clip.parent)]);
        m_clipRects.push_back(rect);
    }
    int activeClip = -1;
    for (const Canvas::Element& element : elements) {
        // At most one rectangle is on the device stack: each already includes its outer clips, so
        // the old one is popped before the next is pushed. A negative index means unclipped.
        if (element.clip != activeClip) {
            if (activeClip >= 0) device.PopClipRect();
            if (element.clip >= 0) device.PushClipRect(m_clipRects[static_cast<size_t>(element.clip)]);
            activeClip = element.clip;
        }
        DrawGraphic(device, canvas, *element.graphic);
    }
    if (activeClip >= 0) device.PopClipRect();
}

void UIRenderer::DrawGraphic(RenderDevice& device, const Canvas& canvas, Graphic& graphic) {
    graphic.BuildMesh(m_mesh);
    if (m_mesh.IsEmpty()) return;
    const Matrix4x4& toWorld = graphic.GetTransform()->GetLocalToWorldMatrix();
    // The whole mesh is transformed once before the batch loop, since the batches' indices all
    // refer to this one shared vertex array.
    m_vertices.clear();
    for (const UIVertex& v : m_mesh.Vertices()) {
        const Vector3 world = toWorld.MultiplyPoint3x4(Vector3(v.position.x, v.position.y, 0.0f));
        m_vertices.push_back(
            Vertex{canvas.WorldToScreenPoint(world), graphic.ResolveDrawColor(v.color).ToColor32(), v.uv});
    }
    const auto& indices = m_mesh.Indices();
    const Material* material = graphic.material.get();
    for (const UIMeshBatch& batch : m_mesh.Batches()) {
        if (batch.indexCount == 0) continue;
        const Texture* texture =
            material != nullptr ? material->ResolveTexture(batch.texture) : batch.texture;
        device.DrawGeometry(texture, m_vertices,
                            std::span<const uint32_t>(indices.data() + batch.firstIndex, batch.indexCount));
    }
}

}  // namespace engine::detail
