/*
 * Binds a level's row and an equipment rule, and answers whether that rule may drop an item now.
 * SetUp and SetDropEquipId fill the two row pointers independently, and the queries treat a null
 * pointer as "no drop".
 */
#include "model/DropMonsterRewardVO.h"

#include "engine/core/Log.h"
#include "framework/DataManager.h"
#include "framework/MyUtils.h"

void DropMonsterRewardVO::SetUp(int32_t mapId) {
    MapId = mapId;
    MapCfgData =
        DataManager::Instance().localDataManager.GetZ_Map_mapDataModelInstance().GetElementById(mapId);
    if (!GetDropResourceVo) GetDropResourceVo = std::make_shared<DropResourceVO>();
    // The quota object is reused between levels, so it is reset here to keep the previous level's
    // amounts from carrying over.
    if (MapCfgData == nullptr) {
        engine::Log::Error("[tq] drop: no level row {}; the level drops nothing", mapId);
        *GetDropResourceVo = DropResourceVO{};
        return;
    }
    GetDropResourceVo->SetData(*MapCfgData);
}

void DropMonsterRewardVO::SetDropEquipId(int32_t id) {
    const auto& rules = DataManager::Instance().localDataManager.GetDrop_DropEquipmentModelInstance();
    // Rule ids are taken to run from 1 to the row count without gaps: with 5 rules, 6 becomes 1.
    if (id <= 0 || id > static_cast<int32_t>(rules.GetAllElements().size())) id = 1;
    DropEquipCfgId = id;
    DropEquipCfgData = rules.GetElementById(id);
}

bool DropMonsterRewardVO::IsDropEquipMapLvEquals() const {
    return DropEquipCfgData != nullptr && MapCfgData != nullptr &&
           DropEquipCfgData->dropLv == MapCfgData->LevelNum;
}

bool DropMonsterRewardVO::IsPlayIntervalInningEnable() const {
    // With an interval of 2, a count of 1 still blocks and 2 allows the drop.
    return DropEquipCfgData != nullptr && IntervalInning >= DropEquipCfgData->intervalInning;
}

int32_t DropMonsterRewardVO::GetDropEquipIdRandom() const {
    if (DropEquipCfgData == nullptr) return 0;
    return MyUtils::GetIdRandomInWeight(DropEquipCfgData->equipList, 2);
}
