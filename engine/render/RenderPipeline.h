// The render pass: draws every camera's view of the world, then the overlays (the UI),
// through one RenderDevice. As an engine system it draws each frame at the Render phase
// into the device attached with SetDevice (the desktop window); headless runs attach
// none and draw only when a screenshot asks (Screenshot.h). Runners call Install() once
// after the engine starts (and again after Engine::Reset, which drops systems).
//
// Per camera, in Camera::AllCameras order: target selected (its render texture or the
// screen), view rectangle clipped, cleared as its clear flags say, then every enabled
// renderer whose layer the camera sees, lower sortingOrder first, then farther first,
// then older first; then the camera overlays. After every camera, the screen overlays.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/EngineSystem.h"

namespace engine {

class Camera;
class RenderDevice;
struct CameraProjection;

class RenderPipeline final : public EngineSystem {
public:
    [[nodiscard]] std::string_view Name() const override { return "Render"; }
    void OnRender() override;

    // The device drawn into every frame; null draws nothing. Not owned.
    void SetDevice(RenderDevice* device) { m_device = device; }
    [[nodiscard]] RenderDevice* GetDevice() const { return m_device; }

    // Adds the pipeline to the engine unless it is there already; returns it.
    static RenderPipeline& Install();

    // Draws the current frame of every camera and overlay into `device`'s surface.
    static void RenderFrame(RenderDevice& device);

    // Drawn after a camera's renderers, clipped to its view (a canvas bound to a camera
    // checks that the camera is its own). Lower order first.
    using CameraOverlay = std::function<void(RenderDevice&, const Camera&, const CameraProjection&)>;
    static int AddCameraOverlay(CameraOverlay overlay, int order = 0);
    // Drawn over everything on the screen (screen-space canvases). Lower order first.
    using ScreenOverlay = std::function<void(RenderDevice&)>;
    static int AddScreenOverlay(ScreenOverlay overlay, int order = 0);
    // Removes a camera or screen overlay by the id its Add gave; unknown ids are ignored.
    static void RemoveOverlay(int id);

private:
    RenderDevice* m_device = nullptr;
};

}  // namespace engine
