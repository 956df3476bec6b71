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
// The main camera (`Camera::Main`), looked up once a frame and kept while it stays alive,
// active, enabled and tagged: a hundred bars and monsters ask for it every frame. Looked up
// on every call while there is none. Main thread only.
const engine::Camera* MainCamera();
// The camera's projection, kept while the camera's transform keeps its change stamp and
// its settings (clip planes, field of view, viewport, target size) stay the same, and taken
// again once a frame all the same; so what it derives once (the inverse rotation, the
// view's height per unit of depth) serves every point of the frame. Main thread only;
// valid until the next call.
const engine::CameraProjection& KeptProjection(const engine::Camera& camera);
// Inside the main camera's viewport and in front of it; false without a main camera.
bool IsOnScreen(engine::Vector3 world);
// The viewport's corners projected onto the ground plane (y = 0); all zero without a
// main camera.
ViewEdges GetViewEdges();
}  // namespace MainCameraView
