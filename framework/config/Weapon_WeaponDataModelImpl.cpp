// Loader of the Weapon_WeaponData table.
#include "framework/config/Weapon_WeaponDataModelImpl.h"

namespace LocalModels::ModelImpl {

// Fills the weapon table on construction; initialise() belongs in this body, since during the base
// constructor a virtual call would not yet reach the overrides below.
Weapon_WeaponDataModelImpl::Weapon_WeaponDataModelImpl() {
    initialise();
}

std::unique_ptr<Bean::Weapon_WeaponData> Weapon_WeaponDataModelImpl::GetBuilder() const {
    return std::make_unique<Bean::Weapon_WeaponData>();
}

// Must return the std::string key type given to LocalModel in the class declaration.
std::string Weapon_WeaponDataModelImpl::GetBeanKey(const Bean::Weapon_WeaponData& row) const {
    return row.ID;
}

std::string_view Weapon_WeaponDataModelImpl::LoaderTypeName() const {
    return "LocalModels.ModelImpl.Weapon_WeaponDataModelImpl";
}

}  // namespace LocalModels::ModelImpl
