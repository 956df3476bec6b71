// Places a world renderer's local 2D outline (world units around its object's origin) on
// the screen, either facing the camera or lying in the object's local XY plane.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/RendererFacing.h"

namespace engine {
class Transform;
}

namespace engine::detail {

class ScreenMapper {
public:
    // `origin` is the transform's position in the projection's camera space.
    ScreenMapper(const Transform& transform, const CameraProjection& projection, Vector3 origin,
                 RendererFacing facing);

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
