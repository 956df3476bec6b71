// An analog knob: a pointer that goes down inside `area` grabs it, and while that
// pointer drags, the knob reads its offset from the area's centre as a two-axis value
// of length at most 1 (`radius` pixels of offset give full deflection). Letting go, or
// disabling the knob, returns it to zero. Other pointers are ignored during a drag.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class JoystickKnob : public Behaviour {
public:
    Rect area;             // screen pixels, bottom-left origin: where a press grabs the knob
    float radius = 100.0f;  // screen pixels of offset for full deflection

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

}  // namespace engine
