// The camera rules the monsters' abilities ask (on screen, the view's edges on the
// ground). In the game scene the camera rig answers (`CameraCtrl.InCamera`, the corner
// markers of `CameraAdjust`); without a rig, the main camera's viewport does.
#pragma once

#include "combat/CombatHooks.h"

namespace engine {
class Camera;
struct CameraProjection;
}  // namespace engine

namespace MainCameraView {
// The camera's projection, taken again on every call but kept while it stays the same,
// so that what it derives once (the inverse rotation, the view's height per unit of
// depth) serves every point of the frame: a hundred bars and monsters ask each frame.
// Main thread only; valid until the next call.
const engine::CameraProjection& KeptProjection(const engine::Camera& camera);
// Inside the main camera's viewport and in front of it; false without a main camera.
bool IsOnScreen(engine::Vector3 world);
// The viewport's corners projected onto the ground plane (y = 0); all zero without a
// main camera.
ViewEdges GetViewEdges();
}  // namespace MainCameraView
