// Button 0 of Input is the primary pointer.
#include "engine/input/InputWrapper.h"

#include "engine/input/Input.h"

namespace engine {

Vector2 InputWrapper::GetPointerPosition() {
    return Vector2(Input::GetMousePosition());
}

bool InputWrapper::GetButtonDown() {
    return Input::GetMouseButtonDown(0);
}

bool InputWrapper::GetButton() {
    return Input::GetMouseButton(0);
}

bool InputWrapper::GetButtonUp() {
    return Input::GetMouseButtonUp(0);
}

}  // namespace engine
