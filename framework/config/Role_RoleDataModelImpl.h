// Loader of the Role_RoleData table, keyed by its column `ID`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/config/LocalModel.h"
#include "framework/config/Role_RoleData.h"

namespace LocalModels::ModelImpl {

class Role_RoleDataModelImpl final : public LocalModel<Bean::Role_RoleData, std::string> {
public:
    // Reads the whole table file.
    Role_RoleDataModelImpl();

protected:
    [[nodiscard]] std::unique_ptr<Bean::Role_RoleData> GetBuilder() const override;
    [[nodiscard]] std::string GetBeanKey(const Bean::Role_RoleData& row) const override;
    [[nodiscard]] std::string_view LoaderTypeName() const override;
};

}  // namespace LocalModels::ModelImpl
