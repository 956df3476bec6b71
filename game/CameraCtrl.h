// Whether a world point is on screen, with pixel margins around the main camera's view
// (negative margins shrink the area, positive ones grow it). The monsters, their tasks
// and the nearest-target search ask it.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraProjection.h"
#include "engine/tween/Easing.h"
#include "framework/SingletonMono.h"

class CameraCtrl : public SingletonMono<CameraCtrl> {
public:
    engine::Ease ease = engine::Ease::InOutSine;  // kept with the scene's settings; unused
    float offY = 0.5f;                            // unused
    float screenLeft = 0.0f;                      // pixels: s.x must be above this
    float screenRight = 0.0f;                     // pixels beyond the right edge still inside
    float screenUp = 0.0f;                        // pixels beyond the top edge still inside
    float screenBelow = 0.0f;                     // pixels: s.y must be above this
    engine::Vector3 pos;                          // screen point of the last test

    // The on-screen rule for many points of one frame (the nearest-target search): the main
    // camera's projection and pixel size taken once. False for every point without a camera.
    struct ScreenTest {
        bool hasCamera = false;
        engine::CameraProjection projection;
        float left = 0.0f, right = 0.0f, below = 0.0f, up = 0.0f;  // the open bounds in pixels
        [[nodiscard]] bool Contains(engine::Vector3 world, engine::Vector3* screen = nullptr) const;
    };
    [[nodiscard]] ScreenTest PrepareScreenTest() const;

    // True when the point's screen position lies strictly inside the margins; false when
    // there is no main camera.
    bool InCamera(engine::Vector3 mWorldPos);
    // Lets the rig this sits under scroll again.
    void AotoPlay();
    // The camera does not shake; kept for the callers that ask for it.
    void Shake(float change);
};

ENGINE_COMPONENT(CameraCtrl, engine::Behaviour, offY, screenLeft, screenRight, screenUp, screenBelow);
