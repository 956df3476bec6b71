// Row type of the configuration table Drop_DropEquipment.
// Rules of paced equipment drops, used one after another by id.
#pragma once

#include <cstdint>
#include <string>

#include "framework/config/LocalTable.h"

namespace LocalModels::Bean {

class Drop_DropEquipment : public LocalBean {
    // clang-format off
    LOCAL_ROW("Drop_DropEquipment",
        (int32_t, ID),               // rule number (key), 1 upwards without gaps
        (int32_t, intervalInning),   // finished runs needed since the previous equipment drop
        (int32_t, dropLv),           // level number on which the rule may drop
        (std::string, equipList));   // weighted "configId,weight" list
    // clang-format on
};

}  // namespace LocalModels::Bean

LOCAL_TABLE_MODELS(Drop_DropEquipment, Drop_DropEquipment, ID);
