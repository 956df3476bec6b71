// A development button: bound to a scene button's click, it stops the camera rig so a
// level can be looked at standing still. Placed in a scene only while developing.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

class TestButton : public engine::Behaviour {
public:
    // Logs "=== btn click" through the switchable debug log and raises "stop_camera".
    void BtnClick();
};

ENGINE_COMPONENT(TestButton, ::engine::Behaviour);
ENGINE_METHODS(TestButton, BtnClick);
