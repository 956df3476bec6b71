// Trigonometry in degrees and angle stepping for the joystick and movement helpers.
#pragma once

class MathUtils {
public:
    // Angles in degrees, converted as angle * pi / 180 with pi in single precision.
    static float Sin(float angle);
    static float Cos(float angle);
    // Moves `current` toward `target` by at most maxDelta, the shorter way round; within
    // maxDelta of the target the result is the target itself.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
};
