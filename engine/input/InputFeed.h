// Where input enters the engine: the desktop runner forwards its window events here,
// the headless runner's script player and autopilot push the same calls, so nothing
// above can tell where a pointer came from. Events queue up and take effect together at
// the next frame's Input phase. Main thread only.
#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

namespace engine {

class InputFeed {
public:
    // Screen pixels, bottom-left origin, y up. Pointer 0 is the mouse on the desktop;
    // each finger keeps its id from down to up.
    static void PointerDown(int pointerId, float x, float y);
    // A move of a pointer that is not down only moves the hover position (the mouse).
    static void PointerMove(int pointerId, float x, float y);
    static void PointerUp(int pointerId, float x, float y);
    // The pointer is taken away (the window lost focus): it ends as canceled, not lifted.
    static void PointerCancel(int pointerId);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    static void Push(const InputEvent& event);

    // Window pixels have their origin at the top left; screen pixels at the bottom left.
    [[nodiscard]] static float FlipY(float windowY, float screenHeight) { return screenHeight - windowY; }
};

}  // namespace engine
