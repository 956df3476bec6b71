// Forwarding of the Role_RoleData table's lookups to its loader.
#include "framework/config/Role_RoleDataModel.h"

namespace LocalModels::Model {

const Bean::Role_RoleData* Role_RoleDataModel::GetElementById(std::string_view id) const {
    return modelImpl.GetElementById(id);
}

const ModelImpl::Role_RoleDataModelImpl::RowList& Role_RoleDataModel::GetAllElements() const {
    return modelImpl.GetAllElement();
}

}  // namespace LocalModels::Model
