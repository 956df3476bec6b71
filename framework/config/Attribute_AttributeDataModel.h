// The Attribute_AttributeData table as callers see it: lookups by `ID` and the rows in file order.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/config/Attribute_AttributeDataModelImpl.h"

namespace LocalModels::Model {

class Attribute_AttributeDataModel {
public:
    // Reads the whole table file.
    Attribute_AttributeDataModel() = default;

    // The row, or null after a warning when there is none.
    [[nodiscard]] const Bean::Attribute_AttributeData* GetElementById(std::string_view id) const;
    // Every row in file order; the live list.
    [[nodiscard]] const ModelImpl::Attribute_AttributeDataModelImpl::RowList& GetAllElements() const;

    ModelImpl::Attribute_AttributeDataModelImpl modelImpl;
};

}  // namespace LocalModels::Model
