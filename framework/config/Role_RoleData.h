// Row type of the configuration table Role_RoleData.
// One fighter kind: the player's role "1", every monster and boss.
#pragma once

#include <cstdint>
#include <string>

#include "framework/config/LocalTable.h"

namespace LocalModels::Bean {

class Role_RoleData : public LocalBean {
    // clang-format off
    LOCAL_ROW("Role_RoleData",
        (std::string, ID),             // role id (key); a boss's id is also its boss id
        (int32_t, Type),               // ROLEINFO_TYPE: 1 player, 2 monster, 3 boss
        (std::string, AttributeId),    // key of the Attribute_AttributeData row
        (std::string, InitSkillIds),   // Skill_SkillData keys separated by ","
        (std::string, PrefabPath),     // resource path of the role's template; also its object-pool key
        (std::string, WeaponId),       // key of the starting Weapon_WeaponData row
        (std::string, HitEffectId),    // copied into the role; no rule reads it
        (float, fireDelay));           // seconds from the start of an attack animation to the shot
    // clang-format on
};

}  // namespace LocalModels::Bean

LOCAL_TABLE_MODELS(Role_RoleData, Role_RoleData, ID);
