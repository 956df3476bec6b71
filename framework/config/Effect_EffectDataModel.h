// The Effect_EffectData table as callers see it: lookups by `ID` and the rows in file order.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/config/Effect_EffectDataModelImpl.h"

namespace LocalModels::Model {

class Effect_EffectDataModel {
public:
    // Reads the whole table file.
    Effect_EffectDataModel() = default;

    // The row, or null after a warning when there is none.
    [[nodiscard]] const Bean::Effect_EffectData* GetElementById(std::string_view id) const;
    // Every row in file order; the live list.
    [[nodiscard]] const ModelImpl::Effect_EffectDataModelImpl::RowList& GetAllElements() const;

    ModelImpl::Effect_EffectDataModelImpl modelImpl;
};

}  // namespace LocalModels::Model
