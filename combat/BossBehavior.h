// One step of a scripted boss entrance, edited in the scene: the animation played at its
// start, a move and a turn toward the step's point after their delays, the step's effect
// shown after its delay, and how long the step lasts.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/FieldTraits.h"

struct BossBehavior {
    float duration = 0.0f;
    std::string animName;
    float rotateDelay = 0.0f;
    float rotateDuration = 1.0f;
    float translateDelay = 0.0f;
    float translateDuration = 1.0f;
    float effectDealy = 0.0f;
};

// Documents write a step as an object of those field names; missing ones keep their defaults.
template <>
struct engine::FieldTraits<BossBehavior> : engine::detail::PlainCopy<BossBehavior> {
    static constexpr FieldKind kind = FieldKind::Custom;
    static bool Load(BossBehavior& out, const nlohmann::json& value, FieldLoadContext& context);
};
