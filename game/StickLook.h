// What every stick does to its look: switch a part only when it changes (a switch re-runs
// the part's enable hooks), and turn a marker to the heading of a ground direction.
#pragma once

#include <cmath>

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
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

// The knob "touch", the light "Light" and the knob's pressed look "touch/touch_On" that
// every stick finds under itself; a missing one is told once, naming the stick's kind.
struct StickParts {
    engine::Handle<engine::Transform> point;
    engine::Handle<engine::GameObject> light;
    engine::Handle<engine::GameObject> touch_On;
};

inline StickParts FindStickParts(const engine::Transform& stick, std::string_view kind) {
    auto objectAt = [&stick](std::string_view path) -> engine::GameObject* {
        engine::Transform* found = stick.Find(path);
        return found != nullptr ? found->GetGameObject() : nullptr;
    };
    StickParts parts{stick.Find("touch"), objectAt("Light"), objectAt("touch/touch_On")};
    if (!parts.point || !parts.light || !parts.touch_On) {
        engine::Log::Error(
            "{} on {}: the children \"touch\", \"Light\" and \"touch/touch_On\" are needed; the stick will "
            "not move its knob",
            kind, stick.GetGameObject()->GetName());
    }
    return parts;
}

}  // namespace sticklook
