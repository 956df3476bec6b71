// Loader of the Z_Audio_audioData table, keyed by its column `ID`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/config/LocalModel.h"
#include "framework/config/Z_Audio_audioData.h"

namespace LocalModels::ModelImpl {

class Z_Audio_audioDataModelImpl final : public LocalModel<Bean::Z_Audio_audioData, int32_t> {
public:
    // Reads the whole table file.
    Z_Audio_audioDataModelImpl();

protected:
    [[nodiscard]] std::unique_ptr<Bean::Z_Audio_audioData> GetBuilder() const override;
    [[nodiscard]] int32_t GetBeanKey(const Bean::Z_Audio_audioData& row) const override;
    [[nodiscard]] std::string_view LoaderTypeName() const override;
};

}  // namespace LocalModels::ModelImpl
