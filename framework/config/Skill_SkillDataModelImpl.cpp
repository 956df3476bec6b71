// Loader of the Skill_SkillData table.
#include "framework/config/Skill_SkillDataModelImpl.h"

namespace LocalModels::ModelImpl {

// Fills the skill table on construction; initialise() runs in this body because virtual calls
// reach the overrides below only once the base constructor has finished.
Skill_SkillDataModelImpl::Skill_SkillDataModelImpl() {
    initialise();
}

std::unique_ptr<Bean::Skill_SkillData> Skill_SkillDataModelImpl::GetBuilder() const {
    return std::make_unique<Bean::Skill_SkillData>();
}

// ID is a text column, so "7" and "07" are different keys.
std::string Skill_SkillDataModelImpl::GetBeanKey(const Bean::Skill_SkillData& row) const {
    return row.ID;
}

std::string_view Skill_SkillDataModelImpl::LoaderTypeName() const {
    return "LocalModels.ModelImpl.Skill_SkillDataModelImpl";
}

}  // namespace LocalModels::ModelImpl
