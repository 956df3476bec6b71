// The arithmetic of a camera, free of the object model: where a world point lands in
// the view (viewport 0..1 and screen pixels, origin bottom-left, y up) and back.
// Camera space is the camera's own frame: x right, y up, z forward (left-handed); the z
// of a viewport or screen point is the depth along the camera's forward axis.
#pragma once

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/SameBits.h"
#include "engine/math/Vector3.h"

namespace engine {

struct CameraProjection {
    Vector3 position;     // camera's world position
    Quaternion rotation;  // camera's world rotation (scale plays no part)
    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees (perspective)
    float orthographicSize = 5.0f;  // half the view's height, world units (orthographic)
    float aspect = 1.0f;            // view width over height
    float nearClipPlane = 0.3f;     // world units along forward
    float farClipPlane = 1000.0f;
    Rect pixelRect;  // where the view lands on its target, pixels

    [[nodiscard]] Vector3 WorldToCameraPoint(Vector3 world) const;
    [[nodiscard]] Vector3 CameraToWorldPoint(Vector3 camera) const;

    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;
    // The same from a point already in camera space (what WorldToCameraPoint gave), for a
    // caller that needs both: the render pass sorts by the camera-space depth and then
    // places the same point, and each conversion costs a rotation.
    [[nodiscard]] Vector3 CameraToViewportPoint(Vector3 camera) const;
    // Where a camera-space point lands on the screen and the screen pixels per world unit
    // at its depth (WorldToScreenPoint and PixelsPerUnitAt, without going through the world).
    struct ScreenPlace {
        Vector3 point;
        float pixelsPerUnit = 0.0f;
    };
    // Inline: the render pass places every renderer of every frame through it.
    [[nodiscard]] ScreenPlace CameraToScreenPlace(Vector3 camera) const {
        // CameraToViewportPoint, ViewportToScreenPoint and PixelsPerUnitAt, step for step.
        float halfHeight = orthographicSize;
        if (!orthographic) halfHeight = SafeDepth(camera.z) * TanHalfFieldOfView();
        const float halfWidth = halfHeight * aspect;
        const float viewportX = 0.5f + camera.x / (2.0f * halfWidth);
        const float viewportY = 0.5f + camera.y / (2.0f * halfHeight);
        return ScreenPlace{Vector3(pixelRect.x + viewportX * pixelRect.width,
                                   pixelRect.y + viewportY * pixelRect.height, camera.z),
                           pixelRect.height / (2.0f * std::abs(halfHeight))};
    }
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 ScreenToViewportPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    // Screen pixels per world unit for something at `depth` facing the camera.
    [[nodiscard]] float PixelsPerUnitAt(float depth) const;
    // True when the depth lies between the clip planes.
    [[nodiscard]] bool IsDepthVisible(float depth) const {
        return depth >= nearClipPlane && depth <= farClipPlane;
    }

private:
    // A frame asks one projection for thousands of points: the inverse rotation and the
    // view's half height per unit of depth are worked out once for the values they come
    // from, and again whenever those change.
    [[nodiscard]] Quaternion InverseRotation() const;
    [[nodiscard]] float TanHalfFieldOfView() const {
        if (m_hasTan && SameBits(m_tanOf, fieldOfView)) return m_tan;
        return WorkOutTanHalfFieldOfView();
    }
    [[nodiscard]] float WorkOutTanHalfFieldOfView() const;
    // Depths this close to the camera plane are pushed off it to keep results finite.
    static constexpr float kMinDepth = 1e-6f;
    [[nodiscard]] static float SafeDepth(float z) {
        if (std::abs(z) >= kMinDepth) return z;
        return z < 0.0f ? -kMinDepth : kMinDepth;
    }

    mutable Quaternion m_inverseOf;
    mutable Quaternion m_inverse;
    mutable float m_tanOf = 0.0f;
    mutable float m_tan = 0.0f;
    mutable bool m_hasInverse = false;
    mutable bool m_hasTan = false;
};

}  // namespace engine
