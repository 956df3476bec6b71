// The on-screen move joystick. Its object is what the application object shows and
// hides; the touch handling and its events come with the hero's controls.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

class JoyStick_Dir_Move_Remote : public engine::Behaviour {};

ENGINE_COMPONENT(JoyStick_Dir_Move_Remote, engine::Behaviour);
