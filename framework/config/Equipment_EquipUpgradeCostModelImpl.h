// Loader of the Equipment_EquipUpgradeCost table, keyed by its column `ID`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/config/LocalModel.h"
#include "framework/config/Equipment_EquipUpgradeCost.h"

namespace LocalModels::ModelImpl {

class Equipment_EquipUpgradeCostModelImpl final
    : public LocalModel<Bean::Equipment_EquipUpgradeCost, int32_t> {
public:
    // Reads the whole table file.
    Equipment_EquipUpgradeCostModelImpl();

protected:
    [[nodiscard]] std::unique_ptr<Bean::Equipment_EquipUpgradeCost> GetBuilder() const override;
    [[nodiscard]] int32_t GetBeanKey(const Bean::Equipment_EquipUpgradeCost& row) const override;
    [[nodiscard]] std::string_view LoaderTypeName() const override;
};

}  // namespace LocalModels::ModelImpl
