// A second on-screen test: the main camera's screen point of a world point carried over
// to a world point of the UI camera (`pos`), which must lie strictly inside (0, 0) to the
// UI camera's pixel width and height. Nothing in the game asks it.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "framework/SingletonMono.h"

class UISCamera : public SingletonMono<UISCamera> {
public:
    engine::Handle<engine::Camera> uiCamera;  // set in the scene
    engine::Vector3 pos;                      // the UI camera's world point of the last test

    // False (with a warning) without a main or a UI camera.
    bool InCamera(engine::Vector3 mWorldPos);
};

ENGINE_COMPONENT(UISCamera, engine::Behaviour, uiCamera);
