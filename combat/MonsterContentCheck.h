// What the content checker asks of the monsters' data: behaviour rows that would hide a
// monster for good, and monster templates that lack what a monster needs to fight.
#pragma once

#include <string>
#include <vector>

#include "framework/config/Role_RoleData.h"
#include "framework/config/SkillBehavior_SkillBehaviorData.h"

namespace engine {
class GameObject;
}

namespace MonsterContentCheck {

// Warnings (not refusals): a stealth row without a reappear distance is played as no
// stealth, since a monster hidden for good could never be killed and its level never end.
[[nodiscard]] std::vector<std::string> BehaviourRowWarnings(
    const LocalModels::Bean::SkillBehavior_SkillBehaviorData& row);

// Problems of a monster role's template (its prototype, or none when it did not load): the
// monster component, a collider, the behaviour tree, the "sprite" child with an animator,
// "point_Attacked", the weapon's muzzles, and for a boss its entrance.
[[nodiscard]] std::vector<std::string> TemplateProblems(const LocalModels::Bean::Role_RoleData& role,
                                                        const engine::GameObject* prototype);

}  // namespace MonsterContentCheck
