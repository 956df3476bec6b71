// Loader of the Equipment_EquipUpgradeCost table.
#include "framework/config/Equipment_EquipUpgradeCostModelImpl.h"

namespace LocalModels::ModelImpl {

// Ties the upgrade-cost row type to the generic loader, whose rows and key map are filled before
// the constructor returns.
Equipment_EquipUpgradeCostModelImpl::Equipment_EquipUpgradeCostModelImpl() {
    initialise();
}

std::unique_ptr<Bean::Equipment_EquipUpgradeCost> Equipment_EquipUpgradeCostModelImpl::GetBuilder() const {
    return std::make_unique<Bean::Equipment_EquipUpgradeCost>();
}

int32_t Equipment_EquipUpgradeCostModelImpl::GetBeanKey(const Bean::Equipment_EquipUpgradeCost& row) const {
    // The key is the current level: the step from 3 to 4 is found under 3.
    return row.ID;
}

std::string_view Equipment_EquipUpgradeCostModelImpl::LoaderTypeName() const {
    return "LocalModels.ModelImpl.Equipment_EquipUpgradeCostModelImpl";
}

}  // namespace LocalModels::ModelImpl
