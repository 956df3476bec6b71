// The SkillBehavior_SkillBehaviorData table as callers see it: lookups by `ID` and the rows in file order.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/config/SkillBehavior_SkillBehaviorDataModelImpl.h"

namespace LocalModels::Model {

class SkillBehavior_SkillBehaviorDataModel {
public:
    // Reads the whole table file.
    SkillBehavior_SkillBehaviorDataModel() = default;

    // The row, or null after a warning when there is none.
    [[nodiscard]] const Bean::SkillBehavior_SkillBehaviorData* GetElementById(std::string_view id) const;
    // Every row in file order; the live list.
    [[nodiscard]] const ModelImpl::SkillBehavior_SkillBehaviorDataModelImpl::RowList& GetAllElements() const;

    ModelImpl::SkillBehavior_SkillBehaviorDataModelImpl modelImpl;
};

}  // namespace LocalModels::Model
