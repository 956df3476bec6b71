// Row type of the configuration table Equipment_EquipConfig.
// An item variant of one quality; owned items refer to it.
#pragma once

#include <cstdint>
#include <string>

#include "framework/config/LocalTable.h"

namespace LocalModels::Bean {

class Equipment_EquipConfig : public LocalBean {
    // clang-format off
    LOCAL_ROW("Equipment_EquipConfig",
        (int32_t, ID),                 // equipment configuration id (key)
        (int32_t, basicID),            // key of the Equipment_EquipBasic row
        (int32_t, quality),            // grade 1 to 4: Common, Great, Rare, Epic
        (std::string, initProps),      // level-1 properties: "propertyId,value" entries separated by ";"
        (std::string, upgradeProps),   // growth per level: "propertyId,step" entries
        (int32_t, upgradePropsType),   // 1: steps are percentages of the initial value; else absolute
        (int32_t, maxLv));             // highest level
    // clang-format on
};

}  // namespace LocalModels::Bean

LOCAL_TABLE_MODELS(Equipment_EquipConfig, Equipment_EquipConfig, ID);
