// Loader of the Skill_SkillData table, keyed by its column `ID`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/config/LocalModel.h"
#include "framework/config/Skill_SkillData.h"

namespace LocalModels::ModelImpl {

class Skill_SkillDataModelImpl final : public LocalModel<Bean::Skill_SkillData, std::string> {
public:
    // Reads the whole table file.
    Skill_SkillDataModelImpl();

protected:
    [[nodiscard]] std::unique_ptr<Bean::Skill_SkillData> GetBuilder() const override;
    [[nodiscard]] std::string GetBeanKey(const Bean::Skill_SkillData& row) const override;
    [[nodiscard]] std::string_view LoaderTypeName() const override;
};

}  // namespace LocalModels::ModelImpl
