// Forwarding of the Equipment_EquipBasic table's lookups to its loader.
#include "framework/config/Equipment_EquipBasicModel.h"

namespace LocalModels::Model {

const Bean::Equipment_EquipBasic* Equipment_EquipBasicModel::GetElementById(int32_t id) const {
    return modelImpl.GetElementById(id);
}

const ModelImpl::Equipment_EquipBasicModelImpl::RowList& Equipment_EquipBasicModel::GetAllElements() const {
    return modelImpl.GetAllElement();
}

}  // namespace LocalModels::Model
