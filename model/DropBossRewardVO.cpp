/*
 * Gives a boss's gold and one item drawn by weight. GetDropList loads the stored flag, finds the
 * row, stores the flag and only then builds the drops. BossID and IsGeted describe the last boss
 * asked for, and SaveData writes that pair.
 */
#include "model/DropBossRewardVO.h"

#include "engine/core/Log.h"
#include "framework/DataManager.h"
#include "framework/MyUtils.h"
#include "framework/save/CryptoPrefs.h"

void DropBossRewardVO::SetBossID(int32_t bossId) {
    BossID = bossId;
    IsGeted = CryptoPrefs::GetInt(Key(bossId), 0) == 1;
}

std::optional<std::vector<DropVO>> DropBossRewardVO::GetDropList(int32_t bossId) {
    SetBossID(bossId);
    if (IsGeted) return std::nullopt;
    const auto* row =
        DataManager::Instance().localDataManager.GetDrop_DropBossModelInstance().GetElementById(bossId);
    // Returning before the flag is set leaves a boss without a row unmarked.
    if (row == nullptr) return std::nullopt;
    IsGeted = true;
    SaveData();
    const int32_t item = MyUtils::GetIdRandomInWeight(row->EquipList, 2);
    std::vector<DropVO> drops{DropVO(DROP_TYPE::GOLD, row->Gold, 0)};
    if (item > 0) {
        drops.emplace_back(DROP_TYPE::EQUIP, 1, item);
    } else {
        engine::Log::Error("[tq] drop: boss {} reward list \"{}\" gives no item; only its gold is given",
                           bossId, row->EquipList);
    }
    return drops;
}

void DropBossRewardVO::SaveData() const {
    CryptoPrefs::SetInt(Key(BossID), IsGeted ? 1 : 0);
}
