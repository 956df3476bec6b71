// Routes pointers to UI handlers. Each frame, at the input phase, every pointer is
// raycast against the canvases (highest sorting order first, then the topmost graphic in
// drawing order that catches pointers; rect masks clip what can be hit) and the event
// system sends enter and exit, down, up and click, and begin-drag (once the pointer moved
// past the drag threshold from its press), drag and end-drag. A graphic that catches
// pointers but handles nothing still absorbs them (a blocking panel). Once a drag begins on
// another object than the pressed one, the press ends there without a click.
// Owned by the UI system; pointers come from engine/input, or straight from a caller.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;

enum class PointerPhase {
    Hover,     // up, moving over things (the mouse); only enter and exit
    Pressed,   // went down this frame
    Held,      // still down
    Released,  // lifted this frame
    Canceled   // taken away this frame: like a release, but never a click
};

struct PointerSample {
    int pointerId = 0;
    Vector2 position;  // screen pixels, origin bottom-left
    PointerPhase phase = PointerPhase::Hover;
};

class EventSystem {
public:
    // The running UI system's event system (made on first use).
    [[nodiscard]] static EventSystem& Current();

    // Runs one frame of routing for these pointers; pointers not listed are left alone.
    void ProcessPointers(std::span<const PointerSample> pointers);
    // The topmost hit at a screen point, over every canvas of the UI system.
    [[nodiscard]] RaycastResult Raycast(Vector2 screenPosition) const;

    // The pointer's event record, or null when the pointer was never seen.
    [[nodiscard]] const PointerEventData* FindPointer(int pointerId) const;
    // True when the last routed position of that pointer was over a UI graphic.
    [[nodiscard]] bool IsPointerOverGameObject(int pointerId = 0) const;

    // The selection (the focused input field); the old one hears OnDeselect, the new one OnSelect.
    void SetSelectedGameObject(GameObject* selected);
    [[nodiscard]] GameObject* GetSelectedGameObject() const { return m_selected.Get(); }

    // Drops every pointer's state (the world was reset).
    void Reset();

    float pixelDragThreshold = 10.0f;  // screen pixels from the press before a drag begins
    float clickRepeatSeconds = 0.3f;   // presses closer than this count as a multi-click
    bool sendHoverEvents = true;       // route pointer 0 while it is up (desktop mouse)

private:
    PointerEventData& Slot(int pointerId, bool& isNew);
    void ProcessPress(PointerEventData& data, GameObject* current);
    void ProcessRelease(PointerEventData& data, GameObject* current, bool canceled, bool keepHover);
    void ProcessDrag(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);

    std::vector<PointerEventData> m_pointers;  // one per pointer id ever seen
    // Per raycast and canvas: whether the point is inside each clip (-1 not asked yet), so
    // a long list behind one mask tests the mask once and skips its hidden rows cheaply.
    mutable std::vector<int8_t> m_clipInside;
    Handle<GameObject> m_selected;
};

}  // namespace engine
