// Values stay inside the int32 range whatever the tables' growth steps are.
#include "model/EquipPropInfoVo.h"

#include "model/detail/ModelText.h"

void EquipPropInfoVo::Update(int32_t id, int32_t initValue) {
    NameId = id;
    InitValue = initValue;
    Value = initValue;
}

void EquipPropInfoVo::AddValueFromInit(int32_t add) {
    Value = ModelText::SaturatingAdd(InitValue, add);
}
