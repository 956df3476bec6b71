// Row type of the configuration table Drop_DropEquipment.
// Rules of paced equipment drops, used one after another by id.
// Columns are read in the order below; rows are handed out const, so only readImpl sets them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/config/LocalBean.h"

namespace LocalModels::Bean {

class Drop_DropEquipment : public LocalBean {
public:
    static constexpr const char* data_file = "Drop_DropEquipment";

    int32_t ID = 0;              // rule number (key), 1 upwards without gaps
    int32_t intervalInning = 0;  // finished runs needed since the previous equipment drop
    int32_t dropLv = 0;          // level number on which the rule may drop
    std::string equipList;       // weighted "configId,weight" list

    [[nodiscard]] std::unique_ptr<LocalBean> createBean() const override;
    [[nodiscard]] std::string GetFilename() const override;

protected:
    bool readImpl() override;
};

}  // namespace LocalModels::Bean
