// The camera rules the monsters' abilities ask (on screen, the view's edges on the
// ground). In the game scene the camera rig answers (`CameraCtrl.InCamera`, the corner
// markers of `CameraAdjust`); without a rig, the main camera's viewport does.
#pragma once

#include "combat/CombatHooks.h"

namespace MainCameraView {
// Inside the main camera's viewport and in front of it; false without a main camera.
bool IsOnScreen(engine::Vector3 world);
// The viewport's corners projected onto the ground plane (y = 0); all zero without a
// main camera.
ViewEdges GetViewEdges();
}  // namespace MainCameraView
