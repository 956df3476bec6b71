// The Drop_DropEquipment table as callers see it: lookups by `ID` and the rows in file order.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/config/Drop_DropEquipmentModelImpl.h"

namespace LocalModels::Model {

class Drop_DropEquipmentModel {
public:
    // Reads the whole table file.
    Drop_DropEquipmentModel() = default;

    // The row, or null after a warning when there is none.
    [[nodiscard]] const Bean::Drop_DropEquipment* GetElementById(int32_t id) const;
    // Every row in file order; the live list.
    [[nodiscard]] const ModelImpl::Drop_DropEquipmentModelImpl::RowList& GetAllElements() const;

    ModelImpl::Drop_DropEquipmentModelImpl modelImpl;
};

}  // namespace LocalModels::Model
