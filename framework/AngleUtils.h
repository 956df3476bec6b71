// Angle helpers of the joystick and the hero: bearings (as MyUtils computes them) and
// the signed angle between two directions in the x-y plane.
#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/MyUtils.h"

class AngleUtils {
public:
    static float getAngle(float x, float y) { return MyUtils::getAngle(x, y); }
    static float getAngle(const engine::Vector2& direction) { return MyUtils::getAngle(direction); }
    static float getAngle(const engine::Vector3& direction) { return MyUtils::getAngle(direction); }
    static float GetFloat2(float f) { return MyUtils::GetFloat2(f); }
    template <class... Args>
    static std::string GetString(const Args&... values) {
        return MyUtils::GetString(values...);
    }

    // Unsigned angle in degrees (0 to 180) between the x-y parts of the two directions,
    // negated when `to` lies counter-clockwise of `from` (z of their cross product above
    // 0). A zero direction gives 0.
    static float VectorAngle(const engine::Vector3& from, const engine::Vector3& to);
};
