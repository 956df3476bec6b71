// Clips the drawing and the hit-testing of everything below it to its own rectangle (a
// scroll view's viewport). The clip is the rectangle's screen-aligned bounds, which is the
// rectangle itself for an unrotated mask. Its own graphic, if any, is not clipped by it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

class Canvas;

class RectMask final : public Behaviour {
public:
    // Screen pixels covered by the rectangle on that canvas.
    [[nodiscard]] Rect GetScreenRect(const Canvas& canvas) const;
    // True when a world point on the canvas plane lies inside the rectangle.
    [[nodiscard]] bool Contains(Vector3 worldPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

ENGINE_COMPONENT(RectMask, Behaviour);

}  // namespace engine
