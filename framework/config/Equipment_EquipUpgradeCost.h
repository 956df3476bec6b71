// Row type of the configuration table Equipment_EquipUpgradeCost.
// Gold an upgrade costs, by the item's current level.
// Columns are read in the order below; rows are handed out const, so only readImpl sets them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/config/LocalBean.h"

namespace LocalModels::Bean {

class Equipment_EquipUpgradeCost : public LocalBean {
public:
    static constexpr const char* data_file = "Equipment_EquipUpgradeCost";

    int32_t ID = 0;     // current level (key)
    int32_t index = 0;  // gold for the step to the next level

    [[nodiscard]] std::unique_ptr<LocalBean> createBean() const override;
    [[nodiscard]] std::string GetFilename() const override;

protected:
    bool readImpl() override;
};

}  // namespace LocalModels::Bean
