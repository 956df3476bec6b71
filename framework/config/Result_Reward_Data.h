// Row type of the configuration table Result_Reward_Data.
// The result screen's video rewards, offered one after another.
#pragma once

#include <cstdint>
#include <string>

#include "framework/config/LocalTable.h"

namespace LocalModels::Bean {

class Result_Reward_Data : public LocalBean {
    // clang-format off
    LOCAL_ROW("Result_Reward_Data",
        (int32_t, ID),             // reward number (key), 1 upwards without gaps
        (int32_t, RewardType),     // 1 gold, 2 an equipment item
        (int32_t, NumOrEquipId));  // the gold amount or the equipment configuration id
    // clang-format on
};

}  // namespace LocalModels::Bean

LOCAL_TABLE_MODELS(Result_Reward_Data, Result_Reward_Data, ID);
