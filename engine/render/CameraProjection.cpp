// Projection by similar triangles rather than through the 4x4 matrices, so that a point
// at any depth (also behind the camera) maps without a clip-space detour and the inverse
// is exact up to rounding.
#include "engine/render/CameraProjection.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/SameBits.h"

namespace engine {

// The rotation is a public field that changes without a call, so its bits are compared with those
// the cached inverse came from. This writes mutable members in a const method: threads sharing one
// projection need their own locking.
Quaternion CameraProjection::InverseRotation() const {
    if (!m_hasInverse || !SameBits(m_inverseOf, rotation)) {
        m_inverse = Quaternion::Inverse(rotation);
        m_inverseOf = rotation;
        m_hasInverse = true;
    }
    return m_inverse;
}

// Half the view's height at depth 1. For 60 degrees it is tan(30°), about 0.577, so at depth 10
// the view reaches 5.77 units up and down.
float CameraProjection::WorkOutTanHalfFieldOfView() const {
    m_tan = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    m_tanOf = fieldOfView;
    m_hasTan = true;
    return m_tan;
}

Vector3 CameraProjection::WorldToCameraPoint(Vector3 world) const {
    // Undoes CameraToWorldPoint in reverse order: the offset comes off first, then the rotation.
    return InverseRotation() * (world - position);
}

Vector3 CameraProjection::CameraToWorldPoint(Vector3 camera) const {
    return position + rotation * camera;
}

Vector3 CameraProjection::WorldToViewportPoint(Vector3 world) const {
    return CameraToViewportPoint(WorldToCameraPoint(world));
}

Vector3 CameraProjection::CameraToViewportPoint(Vector3 c) const {
    float halfHeight = orthographicSize;
    // With a 90 degree view and z = 10 the half height is 10, so y = 5 lands at 0.5 + 5 / 20 =
    // 0.75. A negative depth keeps its sign, which mirrors points behind the camera through the
    // view's centre.
    if (!orthographic) halfHeight = SafeDepth(c.z) * TanHalfFieldOfView();
    const float halfWidth = halfHeight * aspect;
    return Vector3(0.5f + c.x / (2.0f * halfWidth), 0.5f + c.y / (2.0f * halfHeight), c.z);
}

Vector3 CameraProjection::ViewportToWorldPoint(Vector3 viewport) const {
    float halfHeight = orthographicSize;
    // The raw depth will do here, since nothing is divided by it: in perspective, depth 0 maps
    // every viewport point to the camera's position.
    if (!orthographic) halfHeight = viewport.z * TanHalfFieldOfView();
    const float halfWidth = halfHeight * aspect;
    const Vector3 c((viewport.x - 0.5f) * 2.0f * halfWidth, (viewport.y - 0.5f) * 2.0f * halfHeight,
                    viewport.z);
    return CameraToWorldPoint(c);
}

Vector3 CameraProjection::ViewportToScreenPoint(Vector3 viewport) const {
    return Vector3(pixelRect.x + viewport.x * pixelRect.width, pixelRect.y + viewport.y * pixelRect.height,
                   viewport.z);
}

Vector3 CameraProjection::ScreenToViewportPoint(Vector3 screen) const {
    // An empty rectangle divides by 1 instead of 0, which keeps the result finite.
    const float w = pixelRect.width != 0.0f ? pixelRect.width : 1.0f;
    const float h = pixelRect.height != 0.0f ? pixelRect.height : 1.0f;
    return Vector3((screen.x - pixelRect.x) / w, (screen.y - pixelRect.y) / h, screen.z);
}

Vector3 CameraProjection::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 CameraProjection::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

float CameraProjection::PixelsPerUnitAt(float depth) const {
    float halfHeight = orthographicSize;
    if (!orthographic) halfHeight = SafeDepth(depth) * TanHalfFieldOfView();
    // Behind a perspective camera the half height is negative, but a scale must not be. An
    // orthographic size of 5 on 1080 pixels gives 1080 / 10 = 108 pixels per unit.
    return pixelRect.height / (2.0f * std::abs(halfHeight));
}

}  // namespace engine
