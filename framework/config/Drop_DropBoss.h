// Row type of the configuration table Drop_DropBoss.
// The one-time reward of a boss.
// Columns are read in the order below; rows are handed out const, so only readImpl sets them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/config/LocalBean.h"

namespace LocalModels::Bean {

class Drop_DropBoss : public LocalBean {
public:
    static constexpr const char* data_file = "Drop_DropBoss";

    int32_t ID = 0;         // boss role id as a number (key)
    int32_t Gold = 0;       // gold of the reward
    std::string EquipList;  // weighted "configId,weight" list; one item is picked

    [[nodiscard]] std::unique_ptr<LocalBean> createBean() const override;
    [[nodiscard]] std::string GetFilename() const override;

protected:
    bool readImpl() override;
};

}  // namespace LocalModels::Bean
