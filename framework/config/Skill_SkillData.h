// Row type of the configuration table Skill_SkillData.
// Skills of the hero and of monsters and bosses.
#pragma once

#include <cstdint>
#include <string>

#include "framework/config/LocalTable.h"

namespace LocalModels::Bean {

class Skill_SkillData : public LocalBean {
    // clang-format off
    LOCAL_ROW("Skill_SkillData",
        (std::string, ID),                           // skill id (key): the decimal text of an integer
        (int32_t, Type),                             // Player 1, Monster 2, Boss 3
        (std::string, ChangeAttributeName),          // attribute changed on the owner; empty for none
        (std::string, ChangeAttributeValue),         // signed amount added to it
        // volley field changed on the owner's weapon; empty for none
        (std::string, ChangeWeaponAttrName),
        (std::string, ChangeWeaponAttrValue),        // amount added to it
        (std::string, ChangeEnemyWeaponAttrName),    // volley field changed on every opposing weapon
        (std::string, ChangeEnemyWeaponAttrValue),   // amount for it; empty: no opposing weapon changes
        (std::string, SkillBehaviorIds),             // SkillBehavior_SkillBehaviorData keys separated by ","
        (std::string, Icon),                         // sprite name under "Textures/ui/"
        (std::string, Name),                         // name shown on the skill roll
        (int32_t, ChooseMaxNUm),                     // how often it may be chosen in one run
        (std::string, Desc));                        // tip shown after the skill is chosen
    // clang-format on
};

}  // namespace LocalModels::Bean

LOCAL_TABLE_MODELS(Skill_SkillData, Skill_SkillData, ID);
