// The Equipment_EquipConfig table as callers see it: lookups by `ID` and the rows in file order.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/config/Equipment_EquipConfigModelImpl.h"

namespace LocalModels::Model {

class Equipment_EquipConfigModel {
public:
    // Reads the whole table file.
    Equipment_EquipConfigModel() = default;

    // The row, or null after a warning when there is none.
    [[nodiscard]] const Bean::Equipment_EquipConfig* GetElementById(int32_t id) const;
    // Every row in file order; the live list.
    [[nodiscard]] const ModelImpl::Equipment_EquipConfigModelImpl::RowList& GetAllElements() const;

    ModelImpl::Equipment_EquipConfigModelImpl modelImpl;
};

}  // namespace LocalModels::Model
