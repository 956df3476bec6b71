// Row type of the configuration table Result_Reward_Data.
// The result screen's video rewards, offered one after another.
// Columns are read in the order below; rows are handed out const, so only readImpl sets them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/config/LocalBean.h"

namespace LocalModels::Bean {

class Result_Reward_Data : public LocalBean {
public:
    static constexpr const char* data_file = "Result_Reward_Data";

    int32_t ID = 0;            // reward number (key), 1 upwards without gaps
    int32_t RewardType = 0;    // 1 gold, 2 an equipment item
    int32_t NumOrEquipId = 0;  // the gold amount or the equipment configuration id

    [[nodiscard]] std::unique_ptr<LocalBean> createBean() const override;
    [[nodiscard]] std::string GetFilename() const override;

protected:
    bool readImpl() override;
};

}  // namespace LocalModels::Bean
