// The Equipment_EquipBasic table as callers see it: lookups by `ID` and the rows in file order.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/config/Equipment_EquipBasicModelImpl.h"

namespace LocalModels::Model {

class Equipment_EquipBasicModel {
public:
    // Reads the whole table file.
    Equipment_EquipBasicModel() = default;

    // The row, or null after a warning when there is none.
    [[nodiscard]] const Bean::Equipment_EquipBasic* GetElementById(int32_t id) const;
    // Every row in file order; the live list.
    [[nodiscard]] const ModelImpl::Equipment_EquipBasicModelImpl::RowList& GetAllElements() const;

    ModelImpl::Equipment_EquipBasicModelImpl modelImpl;
};

}  // namespace LocalModels::Model
