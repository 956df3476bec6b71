// The base item knows only its ids; the equipment form binds its rows as well.
#include "model/ItemVO.h"

void ItemVO::SetConfigId(int32_t configId) {
    ConfigId = configId;
}
