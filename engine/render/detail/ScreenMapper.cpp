// Billboards scale with the object's lossy scale and the perspective at its origin;
// plane-facing shapes go through the full transform, so they tilt with the ground.
#include "engine/render/detail/ScreenMapper.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine::detail {

ScreenMapper::ScreenMapper(const Transform& transform, const CameraProjection& projection, Vector3 origin,
                           RendererFacing facing)
    : m_transform(transform), m_projection(projection), m_facing(facing) {
    const CameraProjection::ScreenPlace place = projection.CameraToScreenPlace(origin);
    m_visible = projection.IsDepthVisible(place.point.z);
    m_anchor = Vector2(place.point.x, place.point.y);
    const Vector3 scale = transform.GetLossyScale();
    m_scale = Vector2(scale.x, scale.y);
    m_unitPixels = place.pixelsPerUnit;
    m_pixelsPerUnit = m_unitPixels * std::abs(scale.y);
}

Vector2 ScreenMapper::MapOnPlane(Vector2 local) {
    const Vector3 screen =
        m_projection.WorldToScreenPoint(m_transform.TransformPoint(Vector3(local.x, local.y, 0.0f)));
    if (screen.z < m_projection.nearClipPlane) m_visible = false;
    return Vector2(screen.x, screen.y);
}

}  // namespace engine::detail
