// The Skill_SkillData table as callers see it: lookups by `ID` and the rows in file order.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/config/Skill_SkillDataModelImpl.h"

namespace LocalModels::Model {

class Skill_SkillDataModel {
public:
    // Reads the whole table file.
    Skill_SkillDataModel() = default;

    // The row, or null after a warning when there is none.
    [[nodiscard]] const Bean::Skill_SkillData* GetElementById(std::string_view id) const;
    // Every row in file order; the live list.
    [[nodiscard]] const ModelImpl::Skill_SkillDataModelImpl::RowList& GetAllElements() const;

    ModelImpl::Skill_SkillDataModelImpl modelImpl;
};

}  // namespace LocalModels::Model
