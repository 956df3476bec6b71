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
