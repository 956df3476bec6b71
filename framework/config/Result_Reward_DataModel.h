// The Result_Reward_Data table as callers see it: lookups by `ID` and the rows in file order.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/config/Result_Reward_DataModelImpl.h"

namespace LocalModels::Model {

class Result_Reward_DataModel {
public:
    // Reads the whole table file.
    Result_Reward_DataModel() = default;

    // The row, or null after a warning when there is none.
    [[nodiscard]] const Bean::Result_Reward_Data* GetElementById(int32_t id) const;
    // Every row in file order; the live list.
    [[nodiscard]] const ModelImpl::Result_Reward_DataModelImpl::RowList& GetAllElements() const;

    ModelImpl::Result_Reward_DataModelImpl modelImpl;
};

}  // namespace LocalModels::Model
