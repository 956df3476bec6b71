/*
 * Adds JoystickKnob, the component type of engine/input, to the type registry.
 */
#include "engine/input/InputTypes.h"

#include "engine/input/JoystickKnob.h"

namespace engine {

void RegisterInputTypes() {
    RegisterTypes<JoystickKnob>();
}

}  // namespace engine
