// The play area's bounds as two hidden markers under the main camera: "RightTop" at the
// top right corner of the view 24 units out, "LeftBottom" at the bottom left corner 8
// units out. They ride with the rig, so the hero, the monsters' tasks and the wave
// manager read the bounds where the camera is now.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameContext.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

class CameraAdjust : public engine::Behaviour {
public:
    // The last CameraAdjust that woke up.
    static inline engine::ContextField<engine::Handle<CameraAdjust>> Instance{};

    bool isOnAwake = false;  // place the markers at wake-up
    engine::Handle<engine::Camera> mCamera;
    engine::Handle<engine::Transform> rightTop;
    engine::Handle<engine::Transform> leftBottom;
    float leftBottomDepth = 8.0f;  // distances from the camera along its view
    float rightTopDepth = 24.0f;
    float worldScreenHeiht = 0.0f;  // |rightTop.y - leftBottom.y|

    // Places (creating when missing) both markers; returns itself.
    CameraAdjust* Adjust();

    [[nodiscard]] engine::Transform* RightTop() const { return rightTop.Get(); }
    [[nodiscard]] engine::Transform* LeftBottom() const { return leftBottom.Get(); }
    [[nodiscard]] engine::Camera* MCamera() const { return mCamera.Get(); }

protected:
    void Awake() override;

private:
    engine::Transform* CreateMarker(const char* name);
};

ENGINE_COMPONENT(CameraAdjust, engine::Behaviour, isOnAwake, rightTop, leftBottom, leftBottomDepth,
                 rightTopDepth);
