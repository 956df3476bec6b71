// The Z_Map_mapData table as callers see it: lookups by `ID` and the rows in file order.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/config/Z_Map_mapDataModelImpl.h"

namespace LocalModels::Model {

class Z_Map_mapDataModel {
public:
    // Reads the whole table file.
    Z_Map_mapDataModel() = default;

    // The row, or null after a warning when there is none.
    [[nodiscard]] const Bean::Z_Map_mapData* GetElementById(int32_t id) const;
    // Every row in file order; the live list.
    [[nodiscard]] const ModelImpl::Z_Map_mapDataModelImpl::RowList& GetAllElements() const;

    ModelImpl::Z_Map_mapDataModelImpl modelImpl;
};

}  // namespace LocalModels::Model
