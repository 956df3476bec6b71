// Loader of the Effect_EffectData table, keyed by its column `ID`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/config/LocalModel.h"
#include "framework/config/Effect_EffectData.h"

namespace LocalModels::ModelImpl {

class Effect_EffectDataModelImpl final : public LocalModel<Bean::Effect_EffectData, std::string> {
public:
    // Reads the whole table file.
    Effect_EffectDataModelImpl();

protected:
    [[nodiscard]] std::unique_ptr<Bean::Effect_EffectData> GetBuilder() const override;
    [[nodiscard]] std::string GetBeanKey(const Bean::Effect_EffectData& row) const override;
    [[nodiscard]] std::string_view LoaderTypeName() const override;
};

}  // namespace LocalModels::ModelImpl
