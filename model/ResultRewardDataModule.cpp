// The reward position is a plain preference; the table's ids run from 1 without gaps.
#include "model/ResultRewardDataModule.h"

#include <algorithm>
#include <string_view>

#include "framework/save/PlayerData.h"
#include "model/detail/ModelTables.h"

namespace {

// Hands out reward rows in turn by a saved id that is checked on each read; Init must run first,
// since a count of 0 yields no reward.
constexpr std::string_view kResultRewardID = "ResultRewardID";

}  // namespace

void ResultRewardDataModule::Init() {
    ResultRewardDataCount = static_cast<int32_t>(
        ModelTables::Tables().GetResult_Reward_DataModelInstance().GetAllElements().size());
}

const LocalModels::Bean::Result_Reward_Data* ResultRewardDataModule::GetResultReward() {
    if (ResultRewardDataCount < 1) return nullptr;
    // The wrap happens at reading: with 5 rows a stored 6 becomes 1, and the next line reads the
    // corrected value.
    if (ResultRewardID() > ResultRewardDataCount) SetResultRewardID(1);
    return ModelTables::Tables().GetResult_Reward_DataModelInstance().GetElementById(ResultRewardID());
}

int32_t ResultRewardDataModule::ResultRewardID() {
    return std::max(1, PlayerData::GetInt(kResultRewardID, 1));
}

void ResultRewardDataModule::SetResultRewardID(int32_t id) {
    PlayerData::SetInt(kResultRewardID, id);
}
