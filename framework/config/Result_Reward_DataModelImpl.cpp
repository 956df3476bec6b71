// Loader of the Result_Reward_Data table.
#include "framework/config/Result_Reward_DataModelImpl.h"

namespace LocalModels::ModelImpl {

// Loads the reward table on construction and keys each row by its integer ID. The load starts in
// this constructor body because virtual calls made from the base constructor would not reach these
// overrides.
Result_Reward_DataModelImpl::Result_Reward_DataModelImpl() {
    initialise();
}

std::unique_ptr<Bean::Result_Reward_Data> Result_Reward_DataModelImpl::GetBuilder() const {
    return std::make_unique<Bean::Result_Reward_Data>();
}

int32_t Result_Reward_DataModelImpl::GetBeanKey(const Bean::Result_Reward_Data& row) const {
    return row.ID;
}

std::string_view Result_Reward_DataModelImpl::LoaderTypeName() const {
    return "LocalModels.ModelImpl.Result_Reward_DataModelImpl";
}

}  // namespace LocalModels::ModelImpl
