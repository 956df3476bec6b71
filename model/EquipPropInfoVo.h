// One property of an owned equipment item: the property id (an Attribute_AttributeName key),
// its level-1 value and its value at the item's level.
#pragma once

#include <cstdint>

class EquipPropInfoVo {
public:
    // NameId, InitValue and Value at once.
    void Update(int32_t id, int32_t initValue);
    // Value := InitValue + add (saturating).
    void AddValueFromInit(int32_t add);

    int32_t NameId = 0;
    int32_t InitValue = 0;
    int32_t Value = 0;
};
