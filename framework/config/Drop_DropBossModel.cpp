// Forwarding of the Drop_DropBoss table's lookups to its loader.
#include "framework/config/Drop_DropBossModel.h"

namespace LocalModels::Model {

const Bean::Drop_DropBoss* Drop_DropBossModel::GetElementById(int32_t id) const {
    return modelImpl.GetElementById(id);
}

const ModelImpl::Drop_DropBossModelImpl::RowList& Drop_DropBossModel::GetAllElements() const {
    return modelImpl.GetAllElement();
}

}  // namespace LocalModels::Model
