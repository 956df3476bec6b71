// Single precision, no contraction: the joystick's numbers must not depend on the compiler.
#include "framework/MathUtils.h"

#include <cmath>

#include "engine/math/Mathf.h"

using namespace engine;

namespace {

// Signed shortest difference target - current, in (-180, 180].
float DeltaAngle(float current, float target) {
    float delta = std::fmod(target - current, 360.0f);
    if (delta < 0.0f) delta += 360.0f;
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

}  // namespace

float MathUtils::Sin(float angle) {
    return std::sin(angle * Mathf::PI / 180.0f);
}

float MathUtils::Cos(float angle) {
    return std::cos(angle * Mathf::PI / 180.0f);
}

float MathUtils::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (std::fabs(delta) <= maxDelta) return target;
    return current + (delta > 0.0f ? maxDelta : -maxDelta);
}
