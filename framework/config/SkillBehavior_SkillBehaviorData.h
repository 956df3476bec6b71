// Row type of the configuration table SkillBehavior_SkillBehaviorData.
// One step of a monster skill: wind-up, area hit, dash, hiding.
#pragma once

#include <cstdint>
#include <string>

#include "framework/config/LocalTable.h"

namespace LocalModels::Bean {

class SkillBehavior_SkillBehaviorData : public LocalBean {
    // clang-format off
    LOCAL_ROW("SkillBehavior_SkillBehaviorData",
        (std::string, ID),                   // behaviour id (key)
        (float, Duration),                   // wind-up seconds before the behaviour acts
        (std::string, ActionName),           // animation clip whose length times the attack action
        // integer animator parameter driven by the behaviour; empty: no attack action
        (std::string, ActionConditonName),
        (int32_t, ActionConditonValue),      // base value of that parameter (then +1, +2, +3)
        (int32_t, MoveType),                 // 0 dash to the target's start position, 1 follow the target
        (float, MoveTime),                   // dash seconds
        (float, MoveDistance),               // dash distance; also the rectangle marker's length
        (int32_t, StealthType),              // 1: the monster hides
        // distance from the target of the reappear point; 0 or less: none
        (float, StealthAppearDistance),
        (float, AttackDistance),             // distance ahead of the monster of the hit sphere's centre
        (float, AttackRange),                // hit sphere radius; marker radius or width
        (float, harm),                       // factor on the monster's Attack
        (int32_t, RangeType));               // marker: 0 rectangle, 1 circle, other none
    // clang-format on
};

}  // namespace LocalModels::Bean

LOCAL_TABLE_MODELS(SkillBehavior_SkillBehaviorData, SkillBehavior_SkillBehaviorData, ID);
