// Loader of the SkillBehavior_SkillBehaviorData table.
#include "framework/config/SkillBehavior_SkillBehaviorDataModelImpl.h"

namespace LocalModels::ModelImpl {

// Loads the skill step table on construction, keyed by a text ID copied from each row.
SkillBehavior_SkillBehaviorDataModelImpl::SkillBehavior_SkillBehaviorDataModelImpl() {
    initialise();
}

std::unique_ptr<Bean::SkillBehavior_SkillBehaviorData> SkillBehavior_SkillBehaviorDataModelImpl::GetBuilder()
    const {
    return std::make_unique<Bean::SkillBehavior_SkillBehaviorData>();
}

std::string SkillBehavior_SkillBehaviorDataModelImpl::GetBeanKey(
    const Bean::SkillBehavior_SkillBehaviorData& row) const {
    return row.ID;
}

// The name is a literal independent of the C++ class name, so renaming the class leaves this text
// unchanged until it is edited too.
std::string_view SkillBehavior_SkillBehaviorDataModelImpl::LoaderTypeName() const {
    return "LocalModels.ModelImpl.SkillBehavior_SkillBehaviorDataModelImpl";
}

}  // namespace LocalModels::ModelImpl
