// Loader of the Equipment_EquipConfig table, keyed by its column `ID`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/config/LocalModel.h"
#include "framework/config/Equipment_EquipConfig.h"

namespace LocalModels::ModelImpl {

class Equipment_EquipConfigModelImpl final : public LocalModel<Bean::Equipment_EquipConfig, int32_t> {
public:
    // Reads the whole table file.
    Equipment_EquipConfigModelImpl();

protected:
    [[nodiscard]] std::unique_ptr<Bean::Equipment_EquipConfig> GetBuilder() const override;
    [[nodiscard]] int32_t GetBeanKey(const Bean::Equipment_EquipConfig& row) const override;
    [[nodiscard]] std::string_view LoaderTypeName() const override;
};

}  // namespace LocalModels::ModelImpl
