// Row type of the configuration table ShoppingMall_BoxData.
// Prize tables of the two shop boxes.
#pragma once

#include <cstdint>
#include <string>

#include "framework/config/LocalTable.h"

namespace LocalModels::Bean {

class ShoppingMall_BoxData : public LocalBean {
    // clang-format off
    LOCAL_ROW("ShoppingMall_BoxData",
        (int32_t, ID),                     // row id (key)
        (int32_t, BoxId),                  // the shop box (1 or 2); a box's rows are opened in file order
        (std::string, EquipIdAndWeight));  // weighted "configId,weight" list
    // clang-format on
};

}  // namespace LocalModels::Bean

LOCAL_TABLE_MODELS(ShoppingMall_BoxData, ShoppingMall_BoxData, ID);
