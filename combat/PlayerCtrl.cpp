// The player controller's end and clean-up of a run.
#include "combat/PlayerCtrl.h"

#include "engine/core/Object.h"
#include "framework/PoolManager.h"

using namespace engine;

PlayerCtrl* PlayerCtrl::Obtain() {
    if (PlayerCtrl* found = Object::FindObjectOfType<PlayerCtrl>()) return found;
    return GameObject::Create()->AddComponent<PlayerCtrl>();
}

void PlayerCtrl::EndGame(bool isClear) {
    isEndGame = true;
    if (isClear) ClearAll();
}

void PlayerCtrl::ClearAll() {
    PoolManager::Instance()->ClearPool(kBulletPool);
    if (GameObject* player = playerObj.Get()) Object::Destroy(player);
    playerObj = nullptr;
    isStartGame = false;
}
