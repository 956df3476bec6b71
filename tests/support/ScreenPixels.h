// Reading a rendered picture back at the screen points of world positions.
#pragma once

#include <cstdlib>

#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"

namespace testsupport {

inline bool Near(engine::Color32 a, engine::Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The pixel `across` and `raise` pixels from a world point's screen point on the main camera.
inline engine::Color32 PixelAt(const engine::Image& image, engine::Vector3 world, float raise = 0.0f,
                               float across = 0.0f) {
    const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
    return image.GetPixel(static_cast<int>(screen.x + across), static_cast<int>(screen.y + raise));
}

}  // namespace testsupport
