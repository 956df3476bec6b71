// An analog knob: a pointer that goes down inside its area (`areaSize` around `center`)
// grabs it, and while that pointer drags, the knob reads its offset from `center` as a
// two-axis value of length at most 1 (`radius` pixels of offset give full deflection).
// Letting go, or disabling the knob, returns it to zero. Other pointers are ignored
// during a drag.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class JoystickKnob : public Behaviour {
public:
    Vector2 center;                        // screen pixels, bottom-left origin: the knob at rest
    Vector2 areaSize = Vector2(300, 300);  // screen pixels: the press area, centred on `center`
    float radius = 100.0f;                 // screen pixels of offset for full deflection

    [[nodiscard]] Rect GetArea() const {
        return Rect{center.x - areaSize.x * 0.5f, center.y - areaSize.y * 0.5f, areaSize.x, areaSize.y};
    }

    // x right, y up; length 0 to 1. Up to date for the current frame on every read.
    [[nodiscard]] Vector2 GetValue();
    // Where to draw the knob relative to the area's centre, in screen pixels.
    [[nodiscard]] Vector2 GetKnobOffset() { return GetValue() * radius; }
    [[nodiscard]] bool IsDragging();
    // The pointer holding the knob, or -1.
    [[nodiscard]] int GetPointerId();

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Refresh();
    void Release();
    void Grab();
    [[nodiscard]] bool WasDown(int pointerId) const;

    Vector2 m_value;
    std::vector<int> m_downBefore;  // pointers down at the previous refresh
    int m_pointerId = -1;
    int m_refreshedFrame = -1;
};

ENGINE_COMPONENT(JoystickKnob, Behaviour, center, areaSize, radius);

}  // namespace engine
