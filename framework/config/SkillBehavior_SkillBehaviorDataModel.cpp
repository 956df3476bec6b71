// Forwarding of the SkillBehavior_SkillBehaviorData table's lookups to its loader.
#include "framework/config/SkillBehavior_SkillBehaviorDataModel.h"

namespace LocalModels::Model {

const Bean::SkillBehavior_SkillBehaviorData* SkillBehavior_SkillBehaviorDataModel::GetElementById(
    std::string_view id) const {
    return modelImpl.GetElementById(id);
}

const ModelImpl::SkillBehavior_SkillBehaviorDataModelImpl::RowList&
SkillBehavior_SkillBehaviorDataModel::GetAllElements() const {
    return modelImpl.GetAllElement();
}

}  // namespace LocalModels::Model
