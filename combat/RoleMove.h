// The hero's touch mover, in play while the hero's `isNewJoy` is set: dragging anywhere
// shifts a target point by the finger's travel (scaled to the view), and the hero's rigid
// body is drawn towards it each frame, its x held between the camera's corner markers.
// The target is anchored to the hero again at every press and release.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "game/CameraFollow.h"

class RoleMove : public engine::Behaviour {
public:
    static constexpr float kFollowDepth = 18.0f;  // the hero's depth ahead of the rig

    engine::Handle<CameraFollow> follow;
    float frustumHeight = 0.0f;
    float frustumWidth = 0.0f;
    engine::Vector2 last;    // the previous pointer position; zero: none
    engine::Vector2 vector;  // the target's x and its z offset from the follow depth
    float CDTime = 15.0f;    // smoothing rate
    // Declared by the mover and not used.
    std::array<engine::Handle<engine::GameObject>, 3> skeletonSpines;
    int curindex = 0;
    float mapMaxY = 15.0f;
    float mapMinY = -9.0f;
    engine::Handle<engine::GameObject> lastRole;
    engine::Vector2 shangyizhen;
    float tempVlaue = 0.0f;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    [[nodiscard]] float FollowDepth() const;
};

ENGINE_COMPONENT(RoleMove, engine::Behaviour, follow, CDTime);
