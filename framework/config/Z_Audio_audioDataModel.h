// The Z_Audio_audioData table as callers see it: lookups by `ID` and the rows in file order.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/config/Z_Audio_audioDataModelImpl.h"

namespace LocalModels::Model {

class Z_Audio_audioDataModel {
public:
    // Reads the whole table file.
    Z_Audio_audioDataModel() = default;

    // The row, or null after a warning when there is none.
    [[nodiscard]] const Bean::Z_Audio_audioData* GetElementById(int32_t id) const;
    // Every row in file order; the live list.
    [[nodiscard]] const ModelImpl::Z_Audio_audioDataModelImpl::RowList& GetAllElements() const;

    ModelImpl::Z_Audio_audioDataModelImpl modelImpl;
};

}  // namespace LocalModels::Model
