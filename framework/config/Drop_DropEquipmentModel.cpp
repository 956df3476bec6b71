// Forwarding of the Drop_DropEquipment table's lookups to its loader.
#include "framework/config/Drop_DropEquipmentModel.h"

namespace LocalModels::Model {

const Bean::Drop_DropEquipment* Drop_DropEquipmentModel::GetElementById(int32_t id) const {
    return modelImpl.GetElementById(id);
}

const ModelImpl::Drop_DropEquipmentModelImpl::RowList& Drop_DropEquipmentModel::GetAllElements() const {
    return modelImpl.GetAllElement();
}

}  // namespace LocalModels::Model
