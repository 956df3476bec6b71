// One raw input event as a back end (the desktop window, a script, an autopilot) hands
// it over. Positions are screen pixels with the origin at the bottom left and y up.
#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class InputEventType { PointerDown, PointerMove, PointerUp, PointerCancel, KeyDown, KeyUp };

struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    int pointerId = 0;            // pointer events: the finger or mouse (0 is the mouse)
    Vector2 position;             // pointer events: screen pixels, bottom-left origin
    KeyCode key = KeyCode::None;  // key events

    [[nodiscard]] bool IsPointerEvent() const {
        return type != InputEventType::KeyDown && type != InputEventType::KeyUp;
    }
    friend bool operator==(const InputEvent& a, const InputEvent& b) {
        return a.type == b.type && a.pointerId == b.pointerId && a.position == b.position && a.key == b.key;
    }
};

}  // namespace engine
