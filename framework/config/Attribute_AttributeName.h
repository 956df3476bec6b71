// Row type of the configuration table Attribute_AttributeName.
// The attributes that equipment properties stand for.
#pragma once

#include <cstdint>
#include <string>

#include "framework/config/LocalTable.h"

namespace LocalModels::Bean {

class Attribute_AttributeName : public LocalBean {
    // clang-format off
    LOCAL_ROW("Attribute_AttributeName",
        (std::string, ID),       // key: the decimal text of an equipment property id
        // one of the ten attribute names ("Hp" ... "MoveSpeed"); also the label shown
        (std::string, NameId),
        (int32_t, Type));        // 1: added to the player while worn; otherwise only counted in the totals
    // clang-format on
};

}  // namespace LocalModels::Bean

LOCAL_TABLE_MODELS(Attribute_AttributeName, Attribute_AttributeName, ID);
