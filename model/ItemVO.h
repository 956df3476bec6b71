// An owned item: its unique id, its equipment configuration id and its count.
#pragma once

#include <cstdint>

class ItemVO {
public:
    virtual ~ItemVO() = default;

    // Stores the configuration id.
    virtual void SetConfigId(int32_t configId);

    int64_t Id = 0;        // unique id (uuid) of the owned item
    int32_t ConfigId = 0;  // the Equipment_EquipConfig row
    int32_t Count = 1;
};
