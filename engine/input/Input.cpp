// Game-facing reads of the latched input; idle answers while no input system exists.
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {

// Every read looks the input system up afresh and forwards to it, so no pointer to a system is
// kept between calls. The touch readers GetTouchCount and GetTouch both go through GetTouches, so
// a count and the indexes below it agree within a frame. This empty list exists because GetTouches
// returns a reference and needs something that outlives the call.
const std::vector<Touch> kNoTouches;

}  // namespace

Vector3 Input::GetMousePosition() {
    const InputSystem* system = InputSystem::Find();
    if (system == nullptr) return Vector3::Zero();
    const Vector2 position = system->PointerPosition();
    return {position.x, position.y, 0.0f};
}

bool Input::GetMouseButtonDown(int button) {
    const InputSystem* system = InputSystem::Find();
    // Button 1 reads false even while the primary pointer is down.
    return button == 0 && system != nullptr && system->PrimaryDown();
}

bool Input::GetMouseButton(int button) {
    const InputSystem* system = InputSystem::Find();
    return button == 0 && system != nullptr && system->PrimaryHeld();
}

bool Input::GetMouseButtonUp(int button) {
    const InputSystem* system = InputSystem::Find();
    return button == 0 && system != nullptr && system->PrimaryUp();
}

int Input::GetTouchCount() {
    return static_cast<int>(GetTouches().size());
}

Touch Input::GetTouch(int index) {
    const std::vector<Touch>& touches = GetTouches();
    // The negative test must come before the cast to size_t, where -1 would become a huge index.
    // With no system the list is empty, so index 0 lands here too.
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Log::Warning("Input.GetTouch: index {} out of range (touch count {})", index, touches.size());
        return Touch{.phase = TouchPhase::Ended};
    }
    return touches[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::GetTouches() {
    const InputSystem* system = InputSystem::Find();
    return system != nullptr ? system->Touches() : kNoTouches;
}

// The pointer leads into the system's own touch list, which the next latch compacts in place; copy
// the touch to keep it beyond the frame.
const Touch* Input::FindTouch(int pointerId) {
    const InputSystem* system = InputSystem::Find();
    return system != nullptr ? system->FindTouch(pointerId) : nullptr;
}

bool Input::GetKeyDown(KeyCode key) {
    const InputSystem* system = InputSystem::Find();
    return system != nullptr && system->KeyDown(key);
}

bool Input::GetKey(KeyCode key) {
    const InputSystem* system = InputSystem::Find();
    return system != nullptr && system->KeyHeld(key);
}

bool Input::GetKeyUp(KeyCode key) {
    const InputSystem* system = InputSystem::Find();
    return system != nullptr && system->KeyUp(key);
}

bool Input::AnyKeyDown() {
    const InputSystem* system = InputSystem::Find();
    return system != nullptr && system->AnyKeyDown();
}

}  // namespace engine
