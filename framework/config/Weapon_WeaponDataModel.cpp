// Forwarding of the Weapon_WeaponData table's lookups to its loader.
#include "framework/config/Weapon_WeaponDataModel.h"

namespace LocalModels::Model {

const Bean::Weapon_WeaponData* Weapon_WeaponDataModel::GetElementById(std::string_view id) const {
    return modelImpl.GetElementById(id);
}

const ModelImpl::Weapon_WeaponDataModelImpl::RowList& Weapon_WeaponDataModel::GetAllElements() const {
    return modelImpl.GetAllElement();
}

}  // namespace LocalModels::Model
