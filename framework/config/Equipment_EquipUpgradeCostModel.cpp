// Forwarding of the Equipment_EquipUpgradeCost table's lookups to its loader.
#include "framework/config/Equipment_EquipUpgradeCostModel.h"

namespace LocalModels::Model {

const Bean::Equipment_EquipUpgradeCost* Equipment_EquipUpgradeCostModel::GetElementById(int32_t id) const {
    return modelImpl.GetElementById(id);
}

const ModelImpl::Equipment_EquipUpgradeCostModelImpl::RowList&
Equipment_EquipUpgradeCostModel::GetAllElements() const {
    return modelImpl.GetAllElement();
}

}  // namespace LocalModels::Model
