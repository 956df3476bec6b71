// Row type of the configuration table Equipment_EquipConfig.
// An item variant of one quality; owned items refer to it.
// Columns are read in the order below; rows are handed out const, so only readImpl sets them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/config/LocalBean.h"

namespace LocalModels::Bean {

class Equipment_EquipConfig : public LocalBean {
public:
    static constexpr const char* data_file = "Equipment_EquipConfig";

    int32_t ID = 0;                // equipment configuration id (key)
    int32_t basicID = 0;           // key of the Equipment_EquipBasic row
    int32_t quality = 0;           // grade 1 to 4: Common, Great, Rare, Epic
    std::string initProps;         // level-1 properties: "propertyId,value" entries separated by ";"
    std::string upgradeProps;      // growth per level: "propertyId,step" entries
    int32_t upgradePropsType = 0;  // 1: steps are percentages of the initial value; else absolute
    int32_t maxLv = 0;             // highest level

    [[nodiscard]] std::unique_ptr<LocalBean> createBean() const override;
    [[nodiscard]] std::string GetFilename() const override;

protected:
    bool readImpl() override;
};

}  // namespace LocalModels::Bean
