// The root of a UI tree. A screen-space canvas covers the screen in canvas units (the
// screen's pixels over the scaler's factor) and draws over everything; a camera canvas
// stands at planeDistance in front of its camera (the UI camera), filling its view, so
// that UI points convert to world points through that camera. Within a canvas, sibling
// order is drawing order; canvases draw by sortingOrder. A Canvas below another canvas
// is drawn as part of the outer one.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraProjection.h"

namespace engine {

class Graphic;
class RectMask;
class RectTransform;

class Canvas final : public Behaviour {
public:
    enum class RenderMode {
        ScreenSpaceOverlay,  // canvas units map straight to screen pixels
        ScreenSpaceCamera    // placed in front of worldCamera (falls back to overlay without one)
    };

    // A graphic in drawing order with the clip (index into GetClips, -1 none) around it.
    struct Element {
        Graphic* graphic = nullptr;
        int clip = -1;
    };
    // A rect mask with the clip around it (-1 none).
    struct Clip {
        RectMask* mask = nullptr;
        int parent = -1;
    };

    [[nodiscard]] RectTransform& GetRectTransform() const;
    // Screen pixels per canvas unit, as the scaler set it at the last refresh.
    [[nodiscard]] float GetScaleFactor() const { return m_scaleFactor; }
    // False for a canvas nested in another one.
    [[nodiscard]] bool IsRootCanvas() const;
    [[nodiscard]] bool UsesCamera() const;
    // The camera's state at the last refresh (camera canvases).
    [[nodiscard]] const CameraProjection& GetProjection() const { return m_projection; }

    // World point of this canvas to screen pixels (origin bottom-left).
    [[nodiscard]] Vector2 WorldToScreenPoint(Vector3 world) const;
    // The world point on the canvas plane under a screen point.
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector2 screen) const;

    // Fits the canvas to a screen of that size (pixels); called by the UI system each pass.
    void Refresh(Vector2 screenSize);
    // The graphics in drawing order, rebuilt when the UI hierarchy changed since last asked.
    [[nodiscard]] const std::vector<Element>& GetElements();
    [[nodiscard]] const std::vector<Clip>& GetClips();

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera;    // the camera of a camera canvas
    float planeDistance = 100.0f;  // world units in front of the camera
    int sortingOrder = 0;          // higher draws later, on top, and is hit first

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RebuildElements();
    void Collect(const RectTransform& rect, int clip);

    float m_scaleFactor = 1.0f;
    CameraProjection m_projection;
    bool m_cameraPlaced = false;  // the last refresh placed the canvas before a camera
    std::vector<Element> m_elements;
    std::vector<Clip> m_clips;
    uint64_t m_elementsGeneration = 0;
    bool m_elementsBuilt = false;
};

template <>
struct EnumNames<Canvas::RenderMode> {
    static constexpr std::pair<std::string_view, Canvas::RenderMode> values[] = {
        {"ScreenSpaceOverlay", Canvas::RenderMode::ScreenSpaceOverlay},
        {"ScreenSpaceCamera", Canvas::RenderMode::ScreenSpaceCamera}};
};

ENGINE_COMPONENT(Canvas, Behaviour, renderMode, worldCamera, planeDistance, sortingOrder);

}  // namespace engine
