// Loader of the Role_RoleData table.
#include "framework/config/Role_RoleDataModelImpl.h"

namespace LocalModels::ModelImpl {

// Loads the role table as soon as the loader is constructed, supplying the base class with blank
// rows and text keys.
Role_RoleDataModelImpl::Role_RoleDataModelImpl() {
    initialise();
}

std::unique_ptr<Bean::Role_RoleData> Role_RoleDataModelImpl::GetBuilder() const {
    return std::make_unique<Bean::Role_RoleData>();
}

// Returns a copy of the ID, so the key does not refer into the row.
std::string Role_RoleDataModelImpl::GetBeanKey(const Bean::Role_RoleData& row) const {
    return row.ID;
}

std::string_view Role_RoleDataModelImpl::LoaderTypeName() const {
    return "LocalModels.ModelImpl.Role_RoleDataModelImpl";
}

}  // namespace LocalModels::ModelImpl
