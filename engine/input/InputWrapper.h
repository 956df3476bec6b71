// The pointer as stick and drag code reads it: its screen position and the primary
// button's down, held and up states, over the engine's Input (the first finger on a
// phone, the left mouse button on the desktop). Values are those latched for the frame.
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class InputWrapper {
public:
    // Screen pixels, bottom-left origin: the pointer while down, else where it was last seen.
    [[nodiscard]] static Vector2 GetPointerPosition();
    // Went down this frame.
    [[nodiscard]] static bool GetButtonDown();
    // Is down (the frame it went down included).
    [[nodiscard]] static bool GetButton();
    // Came up this frame.
    [[nodiscard]] static bool GetButtonUp();
};

}  // namespace engine
