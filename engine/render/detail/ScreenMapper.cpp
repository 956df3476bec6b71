// Billboards scale with the object's lossy scale and the perspective at its origin;
// plane-facing shapes go through the full transform, so they tilt with the ground.
#include "engine/render/detail/ScreenMapper.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine::detail {

ScreenMapper::ScreenMapper(const Transform& transform, const CameraProjection& projection, Vector3 origin,
                           RendererFacing facing)
    : m_transform(transform), m_projection(projection), m_facing(facing) {
    const Vector3 screen = projection.CameraToScreenPoint(origin);
    m_visible = projection.IsDepthVisible(screen.z);
    m_anchor = Vector2(screen.x, screen.y);
    const Vector3 scale = transform.GetLossyScale();
    m_scale = Vector2(scale.x, scale.y);
    m_unitPixels = projection.PixelsPerUnitAt(screen.z);
    m_pixelsPerUnit = m_unitPixels * std::abs(scale.y);
}

Vector2 ScreenMapper::Map(Vector2 local) {
    if (m_facing == RendererFacing::Billboard) {
        return m_anchor + Vector2(local.x * m_scale.x, local.y * m_scale.y) * m_unitPixels;
    }
    const Vector3 screen =
        m_projection.WorldToScreenPoint(m_transform.TransformPoint(Vector3(local.x, local.y, 0.0f)));
    if (screen.z < m_projection.nearClipPlane) m_visible = false;
    return Vector2(screen.x, screen.y);
}

}  // namespace engine::detail
