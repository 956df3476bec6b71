// Forwarding of the Skill_SkillData table's lookups to its loader.
#include "framework/config/Skill_SkillDataModel.h"

namespace LocalModels::Model {

const Bean::Skill_SkillData* Skill_SkillDataModel::GetElementById(std::string_view id) const {
    return modelImpl.GetElementById(id);
}

const ModelImpl::Skill_SkillDataModelImpl::RowList& Skill_SkillDataModel::GetAllElements() const {
    return modelImpl.GetAllElement();
}

}  // namespace LocalModels::Model
