// The world-to-screen path of everything the screens draw over a world object: the
// object's screen point under the main camera, then the view root's world point under
// that screen point (through its UI camera when it has one).
#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Canvas;
}

namespace CanvasPoint {
// The view root of the game (the application object's "Canvas"), or the scene object
// "Canvas" when there is no application object; null when neither is there.
engine::Canvas* GameCanvas();
// The world point's screen point under the main camera; the point itself without one.
engine::Vector3 ScreenPoint(engine::Vector3 world);
// The world point of `canvas` under a screen point.
engine::Vector3 OnCanvas(const engine::Canvas& canvas, engine::Vector3 screen);
}  // namespace CanvasPoint
