// The skill table's kinds and the behaviour table's dash and marker kinds.
#pragma once

#include <cstdint>

namespace Core::Skill {

enum class SkillType : int32_t { Player = 1, Monster = 2, Boss = 3 };
enum class SkillBehaviorMoveType : int32_t { MoveTargetPos = 0, FollowTarget = 1 };
enum class SkillRangeType : int32_t { Rectangle = 0, Circle = 1 };

}  // namespace Core::Skill
