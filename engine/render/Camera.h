// A camera component: what part of the world it shows (perspective or orthographic),
// where on the screen or on which render texture, in which order, cleared how, and which
// layers it sees. Conversions between world, viewport (0..1) and screen pixels (origin
// bottom-left, y up) follow CameraProjection; the z of a viewport or screen point is the
// depth along the camera's forward axis. The main camera is the first enabled camera on
// an active object tagged "MainCamera".
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/RectField.h"
#include "engine/render/Texture.h"

namespace engine {

enum class CameraClearFlags {
    Skybox,      // no sky is drawn: the background colour, like SolidColor
    SolidColor,  // the view's rectangle filled with backgroundColor
    Depth,       // nothing cleared; drawn over what earlier cameras drew
    Nothing,
};

template <>
struct EnumNames<CameraClearFlags> {
    static constexpr std::pair<std::string_view, CameraClearFlags> values[] = {
        {"Skybox", CameraClearFlags::Skybox},
        {"SolidColor", CameraClearFlags::SolidColor},
        {"Depth", CameraClearFlags::Depth},
        {"Nothing", CameraClearFlags::Nothing}};
};

class Camera final : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The main camera, or null when none is enabled.
    [[nodiscard]] static Camera* Main();
    // Every enabled camera on an active object, in drawing order: cameras with a target
    // texture first, then by depth, then by creation.
    [[nodiscard]] static std::vector<Camera*> AllCameras();
    // The same into `out` (cleared first), so a per-frame caller can reuse its buffer.
    static void CollectCameras(std::vector<Camera*>& out);

    // ---- Conversions ---------------------------------------------------------------------
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const {
        return GetProjection().WorldToScreenPoint(world);
    }
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const {
        return GetProjection().ScreenToWorldPoint(screen);
    }
    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const {
        return GetProjection().WorldToViewportPoint(world);
    }
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const {
        return GetProjection().ViewportToWorldPoint(viewport);
    }
    [[nodiscard]] Vector3 ScreenToViewportPoint(Vector3 screen) const {
        return GetProjection().ScreenToViewportPoint(screen);
    }
    [[nodiscard]] Vector3 ViewportToScreenPoint(Vector3 viewport) const {
        return GetProjection().ViewportToScreenPoint(viewport);
    }

    // ---- Size --------------------------------------------------------------------------
    // The view's rectangle in pixels of its target (the screen, or targetTexture).
    [[nodiscard]] Rect GetPixelRect() const;
    [[nodiscard]] int GetPixelWidth() const;
    [[nodiscard]] int GetPixelHeight() const;
    // Width over height: the pixel rectangle's unless SetAspect fixed it.
    [[nodiscard]] float GetAspect() const;
    void SetAspect(float aspect);
    void ResetAspect();

    // The camera's full state for conversions and drawing, with its target's size.
    [[nodiscard]] CameraProjection GetProjection() const;
    // The same for a target of the given size (the renderer passes the surface it draws on).
    [[nodiscard]] CameraProjection GetProjectionFor(int targetWidth, int targetHeight) const;
    // True when the layer (0..31) is in cullingMask. Inline: the render pass asks for every
    // renderer of every frame.
    [[nodiscard]] bool SeesLayer(int layer) const {
        if (layer < 0 || layer > 31) return false;
        return (static_cast<uint32_t>(cullingMask) & (1u << static_cast<uint32_t>(layer))) != 0;
    }

    float fieldOfView = 60.0f;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height, world units
    float nearClipPlane = 0.3f;     // world units
    float farClipPlane = 1000.0f;
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // normalised viewport rectangle on the target
    float depth = 0.0f;                 // drawing order: lower draws first
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.192f, 0.302f, 0.475f, 0.0f};
    int cullingMask = -1;                          // bit n: layer n is drawn
    std::shared_ptr<RenderTexture> targetTexture;  // null: the screen

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const Component& original, const CloneContext& context) override;

private:
    float m_aspect = 0.0f;  // 0: follow the pixel rectangle
};

ENGINE_COMPONENT(Camera, Behaviour, fieldOfView, orthographic, orthographicSize, nearClipPlane, farClipPlane,
                 rect, depth, clearFlags, backgroundColor, cullingMask);

}  // namespace engine
