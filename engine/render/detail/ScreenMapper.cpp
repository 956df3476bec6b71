// Billboards scale with the object's lossy scale and the perspective at its origin;
// plane-facing shapes go through the full transform, so they tilt with the ground.
#include "engine/render/detail/ScreenMapper.h"

#include "engine/core/Transform.h"

namespace engine::detail {

Vector2 ScreenMapper::MapOnPlane(Vector2 local) {
    const Vector3 screen =
        m_projection.WorldToScreenPoint(m_transform.TransformPoint(Vector3(local.x, local.y, 0.0f)));
    if (screen.z < m_projection.nearClipPlane) m_visible = false;
    return Vector2(screen.x, screen.y);
}

}  // namespace engine::detail
