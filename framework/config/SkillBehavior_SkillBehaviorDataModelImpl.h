// Loader of the SkillBehavior_SkillBehaviorData table, keyed by its column `ID`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/config/LocalModel.h"
#include "framework/config/SkillBehavior_SkillBehaviorData.h"

namespace LocalModels::ModelImpl {

class SkillBehavior_SkillBehaviorDataModelImpl final
    : public LocalModel<Bean::SkillBehavior_SkillBehaviorData, std::string> {
public:
    // Reads the whole table file.
    SkillBehavior_SkillBehaviorDataModelImpl();

protected:
    [[nodiscard]] std::unique_ptr<Bean::SkillBehavior_SkillBehaviorData> GetBuilder() const override;
    [[nodiscard]] std::string GetBeanKey(const Bean::SkillBehavior_SkillBehaviorData& row) const override;
    [[nodiscard]] std::string_view LoaderTypeName() const override;
};

}  // namespace LocalModels::ModelImpl
