// The UI's engine system: keeps the canvases, and every frame (at the input phase, and
// again after LateUpdate) fits them to the screen (engine/core Screen), applies fields
// written straight into rect transforms, rebuilds layouts marked dirty and, at the input
// phase, routes the pointers of engine/input through the event system. It draws through
// the render pass's overlays: a camera canvas after its camera's renderers, screen-space
// canvases and immediate-mode labels over everything. Headless runs that draw nothing
// get the same layout and routing. Made on first use; dropped at Engine::Reset. Main
// thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class Canvas;
class RectTransform;
class RenderDevice;

namespace detail {
class UIRenderer;
}

class UISystem final : public EngineSystem {
public:
    // After the input system (which latches the pointers the UI reads).
    static constexpr int kOrder = -900;

    UISystem();
    ~UISystem() override;

    // The system of the running engine, added to it on first use.
    static UISystem& Get();
    [[nodiscard]] static UISystem* Find() { return s_current; }

    [[nodiscard]] std::string_view Name() const override { return "UI"; }
    void OnInput() override;
    void OnLateUpdate() override;

    // Pixels of the screen the canvases fill: Screen's resolution.
    [[nodiscard]] static Vector2 GetScreenSize();

    // ---- Canvases ----------------------------------------------------------------------
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(const Canvas& canvas);
    // Root canvases in drawing order (ascending sortingOrder, then first enabled first),
    // as of the last pass or canvas change.
    [[nodiscard]] const std::vector<Canvas*>& GetCanvases() const { return m_sorted; }
    // Fits canvases, applies loaded fields and rebuilds dirty layouts (what each pass does).
    // Loaded fields of the rects under the canvases are applied when `applyAllFields`,
    // otherwise only when the UI hierarchy changed since the last look.
    void UpdateCanvases(bool applyAllFields = true);
    // Notes a rect whose fields were written straight in (a loader); its fields are applied
    // by the next pass that finds it under a canvas. Works without a system, too.
    static void NoteLoadedFields(RectTransform& rect);

    // ---- Events --------------------------------------------------------------------------
    [[nodiscard]] EventSystem& GetEventSystem() { return m_events; }
    // Feeds pointers straight to routing (tests, tools) in place of engine/input; the
    // next input phase reads engine/input as usual.
    void ProcessPointers(std::span<const PointerSample> pointers);

    // ---- Drawing ---------------------------------------------------------------------------
    // Draws every canvas in order, then the immediate-mode labels, into the device's
    // current target, without the world (the render pass draws through its overlays).
    void Draw(RenderDevice& device);

    // ---- Change tracking ---------------------------------------------------------------------
    // Bumped by anything that changes what a canvas draws or in which order.
    static void NotifyHierarchyChanged() { ++s_hierarchyGeneration; }
    [[nodiscard]] static uint64_t HierarchyGeneration() { return s_hierarchyGeneration; }

private:
    void ReadInputPointers();
    void RefreshSorted();
    void ApplyNotedFields();
    [[nodiscard]] bool UnderSortedCanvas(const RectTransform& rect) const;

    static inline UISystem* s_current = nullptr;
    static inline uint64_t s_hierarchyGeneration = 1;
    // Rects with loaded fields not applied yet (a template's own rects wait here until
    // copied), and whether any joined since the last look.
    static inline std::vector<Handle<RectTransform>> s_fieldsNoted;
    static inline bool s_fieldsNotedJoined = false;

    std::vector<Handle<Canvas>> m_registered;
    std::vector<Canvas*> m_sorted;
    EventSystem m_events;
    std::vector<PointerSample> m_samples;  // reused each frame
    // The desktop mouse hovers; a finger that lifted does not. Hover is routed while no
    // pointer is down and the last pointer seen was the mouse (id 0), or none was yet.
    int m_lastPointerId = 0;
    // Fields a loader writes into rect transforms come with new or moved objects, which
    // change the hierarchy generation; the input pass looks every frame anyway, so a field
    // written later is applied by the next frame.
    uint64_t m_fieldsAppliedGeneration = 0;
    // The hierarchy the noted rects were last looked at in: until it changes, the ones
    // still waiting are still outside every canvas.
    uint64_t m_notedLookGeneration = 0;
    struct NotedRect {
        int depth = 0;
        int order = 0;
        RectTransform* rect = nullptr;
    };
    std::vector<NotedRect> m_notedByDepth;  // reused each look
    std::unique_ptr<detail::UIRenderer> m_renderer;
    int m_cameraOverlay = 0;
    int m_screenOverlay = 0;
};

}  // namespace engine
