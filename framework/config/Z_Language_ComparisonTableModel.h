// The Z_Language_ComparisonTable table as callers see it: lookups by `id` and the rows in file order.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/config/Z_Language_ComparisonTableModelImpl.h"

namespace LocalModels::Model {

class Z_Language_ComparisonTableModel {
public:
    // Reads the whole table file.
    Z_Language_ComparisonTableModel() = default;

    // The row, or null after a warning when there is none.
    [[nodiscard]] const Bean::Language_ComparisonTable* GetElementById(int32_t id) const;
    // Every row in file order; the live list.
    [[nodiscard]] const ModelImpl::Z_Language_ComparisonTableModelImpl::RowList& GetAllElements() const;

    ModelImpl::Z_Language_ComparisonTableModelImpl modelImpl;
};

}  // namespace LocalModels::Model
