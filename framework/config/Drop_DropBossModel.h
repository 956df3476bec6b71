// The Drop_DropBoss table as callers see it: lookups by `ID` and the rows in file order.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/config/Drop_DropBossModelImpl.h"

namespace LocalModels::Model {

class Drop_DropBossModel {
public:
    // Reads the whole table file.
    Drop_DropBossModel() = default;

    // The row, or null after a warning when there is none.
    [[nodiscard]] const Bean::Drop_DropBoss* GetElementById(int32_t id) const;
    // Every row in file order; the live list.
    [[nodiscard]] const ModelImpl::Drop_DropBossModelImpl::RowList& GetAllElements() const;

    ModelImpl::Drop_DropBossModelImpl modelImpl;
};

}  // namespace LocalModels::Model
