// Single precision, so that the joystick's angles match what the tests pin.
#include "framework/AngleUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

using namespace engine;

float AngleUtils::VectorAngle(const Vector3& from, const Vector3& to) {
    const float lengths = std::sqrt((from.x * from.x + from.y * from.y) * (to.x * to.x + to.y * to.y));
    if (lengths < 1e-15f) return 0.0f;
    const float cosine = std::clamp((from.x * to.x + from.y * to.y) / lengths, -1.0f, 1.0f);
    const float angle = std::acos(cosine) * Mathf::Rad2Deg;
    const float crossZ = from.x * to.y - from.y * to.x;
    return crossZ > 0.0f ? -angle : angle;
}
