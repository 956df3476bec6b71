// Column order of Result_Reward_Data.
#include "framework/config/Result_Reward_Data.h"

namespace LocalModels::Bean {

// Creates and fills reward rows, reading three integers in column order; the reads name no column,
// so a changed order would silently swap values.
std::unique_ptr<LocalBean> Result_Reward_Data::createBean() const {
    return std::make_unique<Result_Reward_Data>();
}

std::string Result_Reward_Data::GetFilename() const {
    return data_file;
}

bool Result_Reward_Data::readImpl() {
    ID = readInt();
    RewardType = readInt();
    NumOrEquipId = readInt();
    return true;
}

}  // namespace LocalModels::Bean
