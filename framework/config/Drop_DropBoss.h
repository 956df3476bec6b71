// Row type of the configuration table Drop_DropBoss.
// The one-time reward of a boss.
#pragma once

#include <cstdint>
#include <string>

#include "framework/config/LocalTable.h"

namespace LocalModels::Bean {

class Drop_DropBoss : public LocalBean {
    // clang-format off
    LOCAL_ROW("Drop_DropBoss",
        (int32_t, ID),              // boss role id as a number (key)
        (int32_t, Gold),            // gold of the reward
        (std::string, EquipList));  // weighted "configId,weight" list; one item is picked
    // clang-format on
};

}  // namespace LocalModels::Bean

LOCAL_TABLE_MODELS(Drop_DropBoss, Drop_DropBoss, ID);
