// Hands raw events to the input system's queue.
#include "engine/input/InputFeed.h"

#include "engine/input/InputSystem.h"

namespace engine {

// Each call packs its arguments into one InputEvent and leaves the fields it does not use at their
// defaults; all of them go through Push, so the queue holds events in call order.
void InputFeed::PointerDown(int pointerId, float x, float y) {
    Push({.type = InputEventType::PointerDown, .pointerId = pointerId, .position = {x, y}});
}

void InputFeed::PointerMove(int pointerId, float x, float y) {
    Push({.type = InputEventType::PointerMove, .pointerId = pointerId, .position = {x, y}});
}

void InputFeed::PointerUp(int pointerId, float x, float y) {
    Push({.type = InputEventType::PointerUp, .pointerId = pointerId, .position = {x, y}});
}

void InputFeed::PointerCancel(int pointerId) {
    Push({.type = InputEventType::PointerCancel, .pointerId = pointerId});
}

void InputFeed::KeyDown(KeyCode key) {
    Push({.type = InputEventType::KeyDown, .key = key});
}

void InputFeed::KeyUp(KeyCode key) {
    Push({.type = InputEventType::KeyUp, .key = key});
}

void InputFeed::Push(const InputEvent& event) {
    // Get creates the system when there is none, so an event sent before the first read is still
    // queued.
    InputSystem::Get().Push(event);
}

}  // namespace engine
