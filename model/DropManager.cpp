// The live pickups' clean-up.
#include "model/DropManager.h"

#include "framework/PoolManager.h"

void DropManager::ClearDropGoodsList() {
    if (DropGoodsList.empty()) return;
    for (const auto& pickup : DropGoodsList) {
        if (engine::GameObject* object = pickup.Get()) PoolManager::Instance()->AddPool(object);
    }
    DropGoodsList.clear();
}
