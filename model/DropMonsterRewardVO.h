// A level's drop state: the bound level row with its quotas, and the equipment-drop rule
// in force with the finished runs counted since the last equipment drop.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/config/Drop_DropEquipment.h"
#include "framework/config/Z_Map_mapData.h"
#include "model/DropResourceVO.h"

class DropMonsterRewardVO {
public:
    int32_t MapId = 0;  // the level key given at set-up (the level's row id)
    const LocalModels::Bean::Z_Map_mapData* MapCfgData = nullptr;
    int32_t DropEquipCfgId = 1;
    const LocalModels::Bean::Drop_DropEquipment* DropEquipCfgData = nullptr;
    int32_t IntervalInning = 0;  // -1 right after a drop, so the run's end brings it to 0
    std::shared_ptr<DropResourceVO> GetDropResourceVo;

    // Binds the level row of that id and sets its quotas; a missing row keeps quotas of 0.
    void SetUp(int32_t mapId);
    // Rules are used in ID order and wrap to 1 past the last (or for an id of 0 or less).
    void SetDropEquipId(int32_t id);
    // The rule's level number is the bound row's.
    [[nodiscard]] bool IsDropEquipMapLvEquals() const;
    // Enough finished runs have passed for the rule.
    [[nodiscard]] bool IsPlayIntervalInningEnable() const;
    [[nodiscard]] bool CanDropEquip() const {
        return IsDropEquipMapLvEquals() && IsPlayIntervalInningEnable();
    }
    // The weighted pick from the rule's list; 0 or less when nothing can be picked.
    [[nodiscard]] int32_t GetDropEquipIdRandom() const;
};
