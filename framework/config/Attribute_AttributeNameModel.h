// The Attribute_AttributeName table as callers see it: lookups by `ID` and the rows in file order.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/config/Attribute_AttributeNameModelImpl.h"

namespace LocalModels::Model {

class Attribute_AttributeNameModel {
public:
    // Reads the whole table file.
    Attribute_AttributeNameModel() = default;

    // The row, or null after a warning when there is none.
    [[nodiscard]] const Bean::Attribute_AttributeName* GetElementById(std::string_view id) const;
    // Every row in file order; the live list.
    [[nodiscard]] const ModelImpl::Attribute_AttributeNameModelImpl::RowList& GetAllElements() const;

    ModelImpl::Attribute_AttributeNameModelImpl modelImpl;
};

}  // namespace LocalModels::Model
