// An owned equipment item: level, properties at that level, the new flag and its two
// configuration rows (variant and base item). The rows are the table manager's and live as
// long as it does.
#pragma once

#include <cstdint>
#include <string>

#include "framework/config/Equipment_EquipBasic.h"
#include "framework/config/Equipment_EquipConfig.h"
#include "model/EquipPropInfoVo.h"
#include "model/ItemVO.h"
#include "model/OrderedMap.h"

// The wear slots, equal to Equipment_EquipBasic.typeID.
enum class EQUIP_TYPE : int32_t { NONE = 0, WEAPON = 1, CLOTHES = 2, HAT = 3, SHOES = 4 };

class EquipInfoVO final : public ItemVO {
public:
    // Id := id, the rows of configId bound, the level-1 properties read, then SetLv(lv).
    EquipInfoVO(int64_t id, int32_t configId, int32_t lv);

    // Stores the id and binds CfgData and BasicCfgData (null when a row is missing).
    void SetConfigId(int32_t configId) override;
    // Reads "propertyId,value" pairs: each property created when new, all three values set.
    void InitProps(const std::string& strProp);
    // Lv := lv within 1 .. maxLv, then every property value for that level: InitValue plus
    // step × (Lv − 1), a percentage of InitValue when upgradePropsType is 1.
    void SetLv(int32_t lv);
    void SetIsNew(bool isNew);
    // "Common", "Great", "Rare" or "Epic" by quality 1 to 4; otherwise "".
    [[nodiscard]] std::string GetQualityLang() const;

    // The slot of the base row (NONE without one).
    [[nodiscard]] EQUIP_TYPE GetEquipType() const;

    int32_t Lv = 1;
    OrderedMap<int32_t, EquipPropInfoVo> EquipPropVoDict;  // by property id, in initProps order
    bool IsNew = false;                                    // not looked at yet
    const LocalModels::Bean::Equipment_EquipConfig* CfgData = nullptr;
    const LocalModels::Bean::Equipment_EquipBasic* BasicCfgData = nullptr;
};
