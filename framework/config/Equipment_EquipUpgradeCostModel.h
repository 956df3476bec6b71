// The Equipment_EquipUpgradeCost table as callers see it: lookups by `ID` and the rows in file order.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/config/Equipment_EquipUpgradeCostModelImpl.h"

namespace LocalModels::Model {

class Equipment_EquipUpgradeCostModel {
public:
    // Reads the whole table file.
    Equipment_EquipUpgradeCostModel() = default;

    // The row, or null after a warning when there is none.
    [[nodiscard]] const Bean::Equipment_EquipUpgradeCost* GetElementById(int32_t id) const;
    // Every row in file order; the live list.
    [[nodiscard]] const ModelImpl::Equipment_EquipUpgradeCostModelImpl::RowList& GetAllElements() const;

    ModelImpl::Equipment_EquipUpgradeCostModelImpl modelImpl;
};

}  // namespace LocalModels::Model
