// Row type of the configuration table Attribute_AttributeData.
// Starting attributes of a role; each column sets the attribute of the same name.
#pragma once

#include <cstdint>
#include <string>

#include "framework/config/LocalTable.h"

namespace LocalModels::Bean {

class Attribute_AttributeData : public LocalBean {
    // clang-format off
    LOCAL_ROW("Attribute_AttributeData",
        (std::string, ID),         // key, named by Role_RoleData.AttributeId
        (int32_t, Hp),             // starting hit points
        (int32_t, MaxHp),          // maximum hit points
        (int32_t, Defense),        // taken off the harm of each hit received, never below 0
        (int32_t, Attack),         // harm of each of the role's bullets; base of skill-behaviour harm
        (float, AttackSpeed),      // seconds between two volleys
        (float, AttackDistance),   // bullet range and attack reach
        (int32_t, LifeCount),      // kept and saved; no rule reads it
        (float, CritRate),         // chance 0..1 of double harm
        (float, KillRate),         // chance 0..1 of an outright kill of a non-boss monster
        (float, MoveSpeed));       // movement speed
    // clang-format on
};

}  // namespace LocalModels::Bean

LOCAL_TABLE_MODELS(Attribute_AttributeData, Attribute_AttributeData, ID);
