// Forwarding of the Result_Reward_Data table's lookups to its loader.
#include "framework/config/Result_Reward_DataModel.h"

namespace LocalModels::Model {

const Bean::Result_Reward_Data* Result_Reward_DataModel::GetElementById(int32_t id) const {
    return modelImpl.GetElementById(id);
}

const ModelImpl::Result_Reward_DataModelImpl::RowList& Result_Reward_DataModel::GetAllElements() const {
    return modelImpl.GetAllElement();
}

}  // namespace LocalModels::Model
