// The result screen's bonus reward, given in turn: the row whose id is the saved
// "ResultRewardID", starting again at 1 after the last row.
#pragma once

#include <cstdint>

#include "framework/DataModule.h"
#include "framework/config/Result_Reward_Data.h"

class ResultRewardDataModule final : public DataModule {
public:
    // ResultRewardDataCount := the row count of Result_Reward_Data.
    void Init() override;

    // The row to give: an id above the row count is set back to 1 first. Null when the
    // table has no rows (or no row of that id); the caller offers no reward then.
    [[nodiscard]] const LocalModels::Bean::Result_Reward_Data* GetResultReward();

    // The plain preference "ResultRewardID" (default 1; a stored id below 1 reads as 1).
    // The result screen adds 1 after crediting a reward.
    [[nodiscard]] static int32_t ResultRewardID();
    static void SetResultRewardID(int32_t id);

    int32_t ResultRewardDataCount = 0;
};
