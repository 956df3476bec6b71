// Row type of the configuration table Equipment_EquipUpgradeCost.
// Gold an upgrade costs, by the item's current level.
#pragma once

#include <cstdint>
#include <string>

#include "framework/config/LocalTable.h"

namespace LocalModels::Bean {

class Equipment_EquipUpgradeCost : public LocalBean {
    // clang-format off
    LOCAL_ROW("Equipment_EquipUpgradeCost",
        (int32_t, ID),      // current level (key)
        (int32_t, index));  // gold for the step to the next level
    // clang-format on
};

}  // namespace LocalModels::Bean

LOCAL_TABLE_MODELS(Equipment_EquipUpgradeCost, Equipment_EquipUpgradeCost, ID);
