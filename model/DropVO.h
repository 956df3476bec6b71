// One drop: its kind, its amount and, for an item, the equipment configuration id.
#pragma once

#include <cstdint>

enum class DROP_TYPE : int32_t { NONE = 0, GOLD = 1, BLOOD = 2, EQUIP = 3 };

struct DropVO {
    DROP_TYPE DropType = DROP_TYPE::NONE;
    int32_t Value = 0;  // gold for GOLD, the share count for BLOOD (crediting ignores it), 1 for EQUIP
    int32_t CfgId = 0;  // the Equipment_EquipConfig id for EQUIP, else 0

    DropVO() = default;
    DropVO(DROP_TYPE type, int32_t value, int32_t cfgId) : DropType(type), Value(value), CfgId(cfgId) {}
    void Setup(DROP_TYPE type, int32_t value, int32_t cfgId) {
        DropType = type;
        Value = value;
        CfgId = cfgId;
    }
    friend bool operator==(const DropVO&, const DropVO&) = default;
};
