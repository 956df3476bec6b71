// A level's gold and healing quotas, shared out over its kills so that the last counted
// kill takes whatever is left.
#pragma once

#include <cstdint>

#include "framework/config/Z_Map_mapData.h"

class DropResourceVO {
public:
    int32_t KillMonsterNum = 0;  // kills counted, at most MaxMonsterNum
    int32_t MaxMonsterNum = 1;   // max(1, the sum of the row's Monster counts)
    int32_t GetedGoldNum = 0;
    int32_t MaxGoldNum = 0;
    int32_t GetedBloodNum = 0;
    int32_t MaxBloodNum = 0;

    // New quotas from the level's row; the counters start again at 0.
    void SetData(const LocalModels::Bean::Z_Map_mapData& row);
    void SetKillMonsterNum(int32_t value) { KillMonsterNum = value; }
    void AddKillMonsterNum(int32_t add);
    // One kill's share of a quota: what is left divided over the kills still to come
    // (this one included); 0 once the quota is used up.
    [[nodiscard]] int32_t GetRewardNumKillOne(int32_t geted, int32_t maxNum) const;
    int32_t GetRewardGoldKillOne();
    int32_t GetRewardBloodKillOne();
};
