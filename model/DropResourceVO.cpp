/*
 * Splits a level's gold and healing quotas over its expected number of kills. SetData reads the
 * totals, AddKillMonsterNum moves the kill count, and the two reward methods each take a share and
 * book it as given.
 */
#include "model/DropResourceVO.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/MyUtils.h"

namespace {

// The sum of the counts of "roleId,count;..." pairs; a count that is not a whole number adds 0.
int32_t MonsterTotal(const std::string& cell) {
    // The cell is flattened, so counts sit at the odd indices: "101,3;102,5" adds 3 and 5 to make
    // 8.
    const std::vector<std::string> parts = MyUtils::SpliteSemicolonComma(cell, 2);
    int64_t total = 0;
    for (size_t i = 1; i < parts.size(); i += 2) {
        try {
            total += std::stoi(parts[i]);
        } catch (const std::exception&) {
            engine::Log::Error("[tq] drop: monster count \"{}\" of \"{}\" is not a whole number", parts[i],
                               cell);
        }
    }
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

}  // namespace

void DropResourceVO::SetData(const LocalModels::Bean::Z_Map_mapData& row) {
    KillMonsterNum = 0;
    GetedGoldNum = 0;
    GetedBloodNum = 0;
    MaxGoldNum = row.DropWalletNum;
    MaxBloodNum = row.DropBloodNum;
    // With no monsters listed the total is 1, so the first counted kill takes both quotas whole.
    MaxMonsterNum = std::max(1, MonsterTotal(row.Monster));
    engine::Log::Info("[tq] drop max monster={}", MaxMonsterNum);
}

void DropResourceVO::AddKillMonsterNum(int32_t add) {
    // Kills beyond the expected total count as the last one, which keeps the divisor below at 1.
    KillMonsterNum = std::min(KillMonsterNum + add, MaxMonsterNum);
}

int32_t DropResourceVO::GetRewardNumKillOne(int32_t geted, int32_t maxNum) const {
    if (geted >= maxNum) return 0;
    const int32_t left = maxNum - geted;
    // A quota of 10 over 4 counted kills gives 10/4 = 2, 8/3 = 2, 6/2 = 3 and 3/1 = 3, so rounding
    // losses move to the later kills.
    return std::min(left, left / std::max(1, MaxMonsterNum - KillMonsterNum + 1));
}

int32_t DropResourceVO::GetRewardGoldKillOne() {
    const int32_t share = GetRewardNumKillOne(GetedGoldNum, MaxGoldNum);
    GetedGoldNum += share;
    return share;
}

int32_t DropResourceVO::GetRewardBloodKillOne() {
    const int32_t share = GetRewardNumKillOne(GetedBloodNum, MaxBloodNum);
    GetedBloodNum += share;
    return share;
}
