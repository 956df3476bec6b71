// Places a world renderer's local 2D outline (world units around its object's origin) on
// the screen, either facing the camera or lying in the object's local XY plane.
#pragma once

#include <cmath>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererFacing.h"

namespace engine {
class Transform;
}

namespace engine::detail {

class ScreenMapper {
public:
    // For the renderer being drawn in `context`, whose origin is the renderer's position in
    // the projection's camera space. Inline, with what it calls: every sprite of every
    // frame makes one, and its values then stay in registers for the corners.
    ScreenMapper(const Renderer& renderer, const RenderContext& context, RendererFacing facing)
        : m_transform(*renderer.GetTransform()), m_projection(context.projection), m_facing(facing) {
        const CameraProjection::ScreenPlace place = m_projection.CameraToScreenPlace(context.origin);
        m_visible = m_projection.IsDepthVisible(place.point.z);
        m_anchor = Vector2(place.point.x, place.point.y);
        const Vector3 scale = renderer.GetKeptLossyScale();
        m_scale = Vector2(scale.x, scale.y);
        m_unitPixels = place.pixelsPerUnit;
        m_pixelsPerUnit = m_unitPixels * std::abs(scale.y);
    }

    // False when the object's origin lies outside the clip planes: nothing is drawn.
    [[nodiscard]] bool IsVisible() const { return m_visible; }
    // Screen pixels of a local point; with Plane facing, clears IsVisible when the point
    // falls in front of the near plane.
    [[nodiscard]] Vector2 Map(Vector2 local) {
        // Inline: four of these for every sprite of every frame.
        if (m_facing == RendererFacing::Billboard) {
            return m_anchor + Vector2(local.x * m_scale.x, local.y * m_scale.y) * m_unitPixels;
        }
        return MapOnPlane(local);
    }
    // Screen pixels per local unit at the origin (for line widths and text sizes).
    [[nodiscard]] float GetPixelsPerUnit() const { return m_pixelsPerUnit; }
    [[nodiscard]] Vector2 GetAnchor() const { return m_anchor; }

private:
    [[nodiscard]] Vector2 MapOnPlane(Vector2 local);

    const Transform& m_transform;
    const CameraProjection& m_projection;
    RendererFacing m_facing;
    bool m_visible = false;
    Vector2 m_anchor;
    Vector2 m_scale{1.0f, 1.0f};
    float m_unitPixels = 0.0f;     // pixels per world unit at the origin's depth
    float m_pixelsPerUnit = 0.0f;  // the same through the object's scale
};

}  // namespace engine::detail
