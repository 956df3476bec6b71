// The ShoppingMall_BoxData table as callers see it: lookups by `ID` and the rows in file order.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/config/ShoppingMall_BoxDataModelImpl.h"

namespace LocalModels::Model {

class ShoppingMall_BoxDataModel {
public:
    // Reads the whole table file.
    ShoppingMall_BoxDataModel() = default;

    // The row, or null after a warning when there is none.
    [[nodiscard]] const Bean::ShoppingMall_BoxData* GetElementById(int32_t id) const;
    // Every row in file order; the live list.
    [[nodiscard]] const ModelImpl::ShoppingMall_BoxDataModelImpl::RowList& GetAllElements() const;

    ModelImpl::ShoppingMall_BoxDataModelImpl modelImpl;
};

}  // namespace LocalModels::Model
