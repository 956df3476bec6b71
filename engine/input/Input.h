// What game code reads of the input: the pointer (the primary touch, or the mouse),
// every touch with its id and phase, and the keys. Values are latched once per frame at
// the Input phase, so within a frame every reader sees the same answer, and a "down" or
// "up" is true for exactly one frame. Before any input arrived everything reads as idle.
#pragma once

#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

namespace engine {

class Input {
public:
    // Screen pixels, bottom-left origin, z 0: the primary pointer while one is down,
    // otherwise where the last pointer was seen (the hover position of the mouse).
    [[nodiscard]] static Vector3 GetMousePosition();
    // Button 0 is the primary pointer: the first finger down when no other was down (the
    // left mouse button on the desktop). Other buttons are never pressed.
    [[nodiscard]] static bool GetMouseButtonDown(int button);
    [[nodiscard]] static bool GetMouseButton(int button);
    [[nodiscard]] static bool GetMouseButtonUp(int button);

    // Pointers that are down, went down or came up this frame, in the order they went down.
    [[nodiscard]] static int GetTouchCount();
    // Index 0 to GetTouchCount() - 1; out of range gives an ended touch after a log line.
    [[nodiscard]] static Touch GetTouch(int index);
    [[nodiscard]] static const std::vector<Touch>& GetTouches();
    // The touch of that pointer this frame (ended ones included), or null.
    [[nodiscard]] static const Touch* FindTouch(int pointerId);

    [[nodiscard]] static bool GetKeyDown(KeyCode key);
    [[nodiscard]] static bool GetKey(KeyCode key);
    [[nodiscard]] static bool GetKeyUp(KeyCode key);
    // Some key or the primary pointer went down this frame.
    [[nodiscard]] static bool AnyKeyDown();
};

}  // namespace engine
