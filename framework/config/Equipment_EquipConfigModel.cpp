// Forwarding of the Equipment_EquipConfig table's lookups to its loader.
#include "framework/config/Equipment_EquipConfigModel.h"

namespace LocalModels::Model {

const Bean::Equipment_EquipConfig* Equipment_EquipConfigModel::GetElementById(int32_t id) const {
    return modelImpl.GetElementById(id);
}

const ModelImpl::Equipment_EquipConfigModelImpl::RowList& Equipment_EquipConfigModel::GetAllElements() const {
    return modelImpl.GetAllElement();
}

}  // namespace LocalModels::Model
