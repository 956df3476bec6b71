// The sector of the screen a stick is pushed towards; `center` inside the dead zone.
#pragma once

enum class JoyStick_DirType {
    center = 0,
    top = 1,
    topRight = 2,
    right = 3,
    bottomRight = 4,
    bottom = 5,
    bottomLeft = 6,
    left = 7,
    topLeft = 8,
};

// The sector of a direction at `angle` degrees from the x axis (negative counter-clockwise),
// each interval open below and closed above.
constexpr JoyStick_DirType JoyStickSector(float angle) {
    if (angle > -22.5f && angle <= 22.5f) return JoyStick_DirType::right;
    if (angle > 22.5f && angle <= 67.5f) return JoyStick_DirType::bottomRight;
    if (angle > 67.5f && angle <= 112.5f) return JoyStick_DirType::bottom;
    if (angle > 112.5f && angle <= 157.5f) return JoyStick_DirType::bottomLeft;
    if ((angle > 157.5f && angle <= 180.0f) || (angle > -180.0f && angle <= -157.5f))
        return JoyStick_DirType::left;
    if (angle > -67.5f && angle <= -22.5f) return JoyStick_DirType::topRight;
    if (angle > -112.5f && angle <= -67.5f) return JoyStick_DirType::top;
    return JoyStick_DirType::topLeft;
}
