// The input state machine: queues the events of InputFeed and, at every frame's Input
// phase, first lets the autopilot and the script player push theirs, then latches the
// queue into this frame's pointer, touch and key state that Input reports. A pointer or
// key changes at most once per frame (down, then up): a quick tap that goes down and up
// between two frames is seen down for one frame and up on the next, never lost. Made on
// first use and dropped with the engine's systems at Engine::Reset. Main thread only.
#pragma once

#include <bitset>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputScript.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

class InputSystem final : public EngineSystem {
public:
    // Runs before every other Input-phase system (the UI event system reads the latch).
    static constexpr int kOrder = -1000;
    // Called at each frame's Input phase with Time::FrameCount(); pushes through InputFeed.
    using Autopilot = std::function<void(int frame)>;

    InputSystem();
    ~InputSystem() override;

    // The system of the running engine, added to it on first use.
    static InputSystem& Get();
    // The system if one exists; null otherwise.
    [[nodiscard]] static InputSystem* Find() { return s_current; }

    [[nodiscard]] std::string_view Name() const override { return "Input"; }
    void OnInput() override;

    // Queues an event for the next latch.
    void Push(const InputEvent& event);
    // Applies the queued events as the input of the frame now starting.
    void Latch();

    // Replaces the autopilot (an empty function removes it). Exceptions it throws are
    // logged and the frame's input goes on without it.
    void SetAutopilot(Autopilot autopilot) { m_autopilot = std::move(autopilot); }
    // Plays a script from now on: each action joins the queue at the Input phase of its
    // frame; actions of frames already past join at the next one. Replaces a script in play.
    void PlayScript(InputScript script);
    [[nodiscard]] bool IsScriptFinished() const { return m_scriptCursor >= m_script.Actions().size(); }

    // --- the latched state (see Input) ---
    [[nodiscard]] const std::vector<Touch>& Touches() const { return m_touches; }
    [[nodiscard]] const Touch* FindTouch(int pointerId) const;
    [[nodiscard]] Vector2 PointerPosition() const { return m_pointerPosition; }
    [[nodiscard]] bool PrimaryDown() const { return m_primaryDown; }
    [[nodiscard]] bool PrimaryHeld() const { return m_primaryHeld; }
    [[nodiscard]] bool PrimaryUp() const { return m_primaryUp; }
    [[nodiscard]] bool KeyDown(KeyCode key) const { return Bit(m_keysDown, key); }
    [[nodiscard]] bool KeyHeld(KeyCode key) const { return Bit(m_keysHeld, key); }
    [[nodiscard]] bool KeyUp(KeyCode key) const { return Bit(m_keysUp, key); }
    [[nodiscard]] bool AnyKeyDown() const { return m_keysDown.any() || m_primaryDown; }

private:
    using KeySet = std::bitset<kKeyCodeCount>;
    static bool Bit(const KeySet& set, KeyCode key);

    void BeginLatch();
    // False when the event is a second change of its pointer or key in this latch.
    bool Apply(const InputEvent& event);
    bool ApplyPointer(const InputEvent& event);
    bool ApplyKey(const InputEvent& event);
    [[nodiscard]] Touch* FindLatched(int pointerId);
    void UpdatePrimary();

    static inline InputSystem* s_current = nullptr;

    std::vector<InputEvent> m_queue;
    std::vector<InputEvent> m_carried;   // reused buffer of events left for the next frame
    std::vector<InputEvent> m_latching;  // reused buffer of the events being latched
    Autopilot m_autopilot;
    InputScript m_script;
    size_t m_scriptCursor = 0;

    std::vector<Touch> m_touches;
    std::vector<Vector2> m_lastPositions;  // position of each touch at the previous latch
    std::vector<int> m_changedPointers;    // pointers that went down or up in this latch
    int m_primaryId = -1;                  // the pointer that is mouse button 0, -1 none
    Vector2 m_pointerPosition;
    bool m_primaryDown = false;
    bool m_primaryHeld = false;
    bool m_primaryUp = false;
    KeySet m_keysHeld;
    KeySet m_keysDown;
    KeySet m_keysUp;
    KeySet m_keysChanged;
};

}  // namespace engine
