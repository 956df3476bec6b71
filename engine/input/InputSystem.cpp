// Latching of queued input into per-frame pointer, touch and key state.
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Collects events in a queue and turns them into state once per frame. OnInput runs the autopilot,
// then pushes the script actions that are due, then calls Latch, so both take effect in the same
// frame. Latch clears last frame's edges, applies the queue in order and carries over any event
// that would change a pointer or key a second time, so no press is lost between two frames.
// Deltas, phases and the primary pointer are worked out last, from the final positions. m_touches
// and m_lastPositions run in parallel and must change together.
bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

InputSystem::InputSystem() {
    // The first instance becomes the current one; a later one does not replace it, and its
    // destructor leaves s_current alone.
    if (s_current == nullptr) s_current = this;
}

InputSystem::~InputSystem() {
    if (s_current == this) s_current = nullptr;
}

InputSystem& InputSystem::Get() {
    // The constructor run by make_shared sets s_current, which the next line dereferences. Nothing
    // here keeps the shared pointer, so the engine must hold it.
    if (s_current == nullptr) Engine::Get().AddSystem(std::make_shared<InputSystem>(), kOrder);
    return *s_current;
}

void InputSystem::OnInput() {
    const int frame = Time::FrameCount();
    if (m_autopilot) {
        // A throwing autopilot is logged and stays installed; the script and the latch still run
        // this frame.
        try {
            m_autopilot(frame);
        } catch (const std::exception& error) {
            Log::Exception("Input autopilot failed at frame {}: {}", frame, error.what());
        } catch (...) {
            Log::Exception("Input autopilot failed at frame {}", frame);
        }
    }
    const auto& actions = m_script.Actions();
    // With <= a script started late catches up: at frame 5, actions for frames 3 and 5 are both
    // pushed. Stopping at the first later frame relies on the sorted list.
    while (m_scriptCursor < actions.size() && actions[m_scriptCursor].frame <= frame) {
        Push(actions[m_scriptCursor].event);
        ++m_scriptCursor;
    }
    Latch();
}

void InputSystem::Push(const InputEvent& event) {
    m_queue.push_back(event);
}

void InputSystem::PlayScript(InputScript script) {
    m_script = std::move(script);
    m_scriptCursor = 0;
}

void InputSystem::Latch() {
    BeginLatch();
    m_latching.swap(m_queue);
    m_queue.clear();
    m_carried.clear();
    // Once one event of a pointer or key waits for the next frame, the later ones of the
    // same pointer or key wait too, so their order is kept.
    KeySet deferredKeys;
    std::vector<int> deferredIds;
    for (const InputEvent& event : m_latching) {
        bool defer = false;
        if (event.IsPointerEvent()) {
            defer = Contains(deferredIds, event.pointerId);
            // Apply returns false when the event must wait, and has then changed nothing.
            if (!defer && !Apply(event)) {
                deferredIds.push_back(event.pointerId);
                defer = true;
            }
        } else {
            defer = Bit(deferredKeys, event.key);
            if (!defer && !Apply(event)) {
                if (event.key != KeyCode::None) deferredKeys.set(static_cast<size_t>(event.key));
                defer = true;
            }
        }
        if (defer) m_carried.push_back(event);
    }
    m_latching.clear();
    // Carried events become the head of the next queue, ahead of anything pushed later. A finger's
    // down, up and down queued together thus spread over three frames: began, ended, began.
    m_queue.swap(m_carried);

    for (size_t i = 0; i < m_touches.size(); ++i) {
        Touch& touch = m_touches[i];
        // A finger that goes down at x 10 and moves to 14 in the same frame reads as begun at 14
        // with no delta; the next delta counts from 14.
        if (touch.phase == TouchPhase::Began) {
            touch.deltaPosition = Vector2::Zero();
            m_lastPositions[i] = touch.position;
            continue;
        }
        touch.deltaPosition = touch.position - m_lastPositions[i];
        if (!IsOver(touch)) {
            touch.phase = touch.deltaPosition == Vector2::Zero() ? TouchPhase::Stationary : TouchPhase::Moved;
        }
    }
    UpdatePrimary();
}

void InputSystem::BeginLatch() {
    // Compacts both lists in place and keeps their order: A, an ended B and C become A, C. Ended
    // touches thus stay readable for exactly the frame they ended in.
    size_t kept = 0;
    for (size_t i = 0; i < m_touches.size(); ++i) {
        if (IsOver(m_touches[i])) continue;
        m_touches[kept] = m_touches[i];
        m_touches[kept].phase = TouchPhase::Stationary;  // until this latch says otherwise
        m_lastPositions[kept] = m_touches[i].position;
        ++kept;
    }
    m_touches.resize(kept);
    m_lastPositions.resize(kept);
    // The primary is let go only now, one frame after it ended, so a finger landing in that same
    // frame does not take over. Fingers already down are not promoted either. Since -1 means none,
    // pointer ids must not be negative.
    if (m_primaryId >= 0 && FindLatched(m_primaryId) == nullptr) m_primaryId = -1;
    m_changedPointers.clear();
    m_primaryDown = false;
    m_primaryUp = false;
    m_keysDown.reset();
    m_keysUp.reset();
    m_keysChanged.reset();
}

bool InputSystem::Apply(const InputEvent& event) {
    return event.IsPointerEvent() ? ApplyPointer(event) : ApplyKey(event);
}

bool InputSystem::ApplyPointer(const InputEvent& event) {
    const int id = event.pointerId;
    Touch* touch = FindLatched(id);
    const bool changed = Contains(m_changedPointers, id);
    switch (event.type) {
        case InputEventType::PointerDown:
            // The old touch with this id is still listed as ended this frame, so the new down
            // waits until it has been removed.
            if (touch != nullptr && IsOver(*touch)) return false;
            if (touch != nullptr) {
                // A down we already know of (a lost up on the desktop): only a move.
                touch->position = event.position;
                break;
            }
            m_touches.push_back(
                Touch{.fingerId = id, .position = event.position, .phase = TouchPhase::Began});
            m_lastPositions.push_back(event.position);
            m_changedPointers.push_back(id);
            if (m_primaryId < 0) {
                m_primaryId = id;
                m_primaryDown = true;
            }
            break;
        case InputEventType::PointerMove:
            if (touch != nullptr && IsOver(*touch)) return false;
            if (touch != nullptr) touch->position = event.position;
            break;
        case InputEventType::PointerUp:
        case InputEventType::PointerCancel:
            if (touch == nullptr) return true;  // a pointer that was never down: nothing to lift
            // A pointer that went down this frame must show as begun first, so its up waits for
            // the next frame.
            if (changed) return false;
            if (event.type == InputEventType::PointerUp) {
                touch->position = event.position;
                touch->phase = TouchPhase::Ended;
            } else {
                touch->phase = TouchPhase::Canceled;
            }
            m_changedPointers.push_back(id);
            // A cancel of the primary pointer also reads as its button coming up.
            if (id == m_primaryId) m_primaryUp = true;
            break;
        case InputEventType::KeyDown:
        case InputEventType::KeyUp:
            break;
    }
    // Without a primary any pointer moves the position; with one, other fingers leave it alone.
    if (m_primaryId < 0 || id == m_primaryId) {
        // Looked up again because `touch` is still null when this event has just added the touch.
        const Touch* current = FindLatched(id);
        m_pointerPosition = current != nullptr ? current->position : event.position;
    }
    return true;
}

bool InputSystem::ApplyKey(const InputEvent& event) {
    if (event.key == KeyCode::None || event.key == KeyCode::Count) {
        Log::Warning("Input: key event without a key ignored");
        return true;
    }
    const auto bit = static_cast<size_t>(event.key);
    // One change per key and frame: a down and up queued together show the down now and the up
    // next frame.
    if (m_keysChanged.test(bit)) return false;
    if (event.type == InputEventType::KeyDown) {
        if (m_keysHeld.test(bit)) return true;  // key repeat
        m_keysHeld.set(bit);
        m_keysDown.set(bit);
    } else {
        // An up for a key that is not held makes no edge.
        if (!m_keysHeld.test(bit)) return true;
        m_keysHeld.reset(bit);
        m_keysUp.set(bit);
    }
    m_keysChanged.set(bit);
    return true;
}

Touch* InputSystem::FindLatched(int pointerId) {
    for (Touch& touch : m_touches) {
        if (touch.fingerId == pointerId) return &touch;
    }
    return nullptr;
}

const Touch* InputSystem::FindTouch(int pointerId) const {
    for (const Touch& touch : m_touches) {
        if (touch.fingerId == pointerId) return &touch;
    }
    return nullptr;
}

void InputSystem::UpdatePrimary() {
    // A primary that ended this frame is still found, so its last position is kept while held
    // turns false.
    const Touch* primary = m_primaryId >= 0 ? FindTouch(m_primaryId) : nullptr;
    m_primaryHeld = primary != nullptr && !IsOver(*primary);
    if (primary != nullptr) m_pointerPosition = primary->position;
}

bool InputSystem::Bit(const KeySet& set, KeyCode key) {
    const int index = static_cast<int>(key);
    // Index 0 and values outside the key range read as not set and never reach test.
    return index > 0 && index < kKeyCodeCount && set.test(static_cast<size_t>(index));
}

}  // namespace engine
