// Row type of the configuration table Equipment_EquipBasic.
// A base item that the quality variants share.
#pragma once

#include <cstdint>
#include <string>

#include "framework/config/LocalTable.h"

namespace LocalModels::Bean {

class Equipment_EquipBasic : public LocalBean {
    // clang-format off
    LOCAL_ROW("Equipment_EquipBasic",
        (int32_t, ID),                   // base item id (key)
        (int32_t, typeID),               // wear slot: 1 weapon, 2 clothes, 3 hat, 4 shoes
        // hero model part shown while worn (two names joined by ";" for two hands)
        (std::string, modelName),
        (std::string, PrefablName),      // effect template under "Prefabs/Effect/" of a dropped item
        (std::string, name),             // display name
        (std::string, desc),             // description
        (std::string, icon),             // sprite name under "Textures/ui/"
        (std::string, ControllerName),   // animator controller under "Controller/" while worn; empty for none
        // for a weapon: the Weapon_WeaponData key the player's weapon becomes
        (std::string, WeaponId));
    // clang-format on
};

}  // namespace LocalModels::Bean

LOCAL_TABLE_MODELS(Equipment_EquipBasic, Equipment_EquipBasic, ID);
