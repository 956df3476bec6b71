// What every stick does to its look: switch a part only when it changes (a switch re-runs
// the part's enable hooks), and turn a marker to the heading of a ground direction.
#pragma once

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace sticklook {

inline void SetActiveIfChanged(engine::GameObject* object, bool active) {
    if (object != nullptr && object->IsActiveSelf() != active) object->SetActive(active);
}

// Degrees in [0, 360) of a heading along (x, 0, z); 0 for the zero vector.
inline float Yaw(engine::Vector3 direction) {
    if (direction.x == 0.0f && direction.z == 0.0f) return 0.0f;
    float yaw = std::atan2(direction.x, direction.z) * engine::Mathf::Rad2Deg;
    if (yaw < 0.0f) yaw += 360.0f;
    return yaw;
}

}  // namespace sticklook
