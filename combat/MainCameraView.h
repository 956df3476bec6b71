// The camera rules the monsters' abilities ask (on screen, the view's edges on the
// ground), answered from the main camera. InstallCombat installs them in CombatHooks;
// the camera rig's own markers may take their place.
#pragma once

#include "combat/CombatHooks.h"

namespace MainCameraView {
// Inside the main camera's viewport and in front of it; false without a main camera.
bool IsOnScreen(engine::Vector3 world);
// The viewport's corners projected onto the ground plane (y = 0); all zero without a
// main camera.
ViewEdges GetViewEdges();
}  // namespace MainCameraView
