// The Role_RoleData table as callers see it: lookups by `ID` and the rows in file order.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/config/Role_RoleDataModelImpl.h"

namespace LocalModels::Model {

class Role_RoleDataModel {
public:
    // Reads the whole table file.
    Role_RoleDataModel() = default;

    // The row, or null after a warning when there is none.
    [[nodiscard]] const Bean::Role_RoleData* GetElementById(std::string_view id) const;
    // Every row in file order; the live list.
    [[nodiscard]] const ModelImpl::Role_RoleDataModelImpl::RowList& GetAllElements() const;

    ModelImpl::Role_RoleDataModelImpl modelImpl;
};

}  // namespace LocalModels::Model
