// The hero's part of a run's start and end.
#include "combat/Player.h"

#include "engine/core/GameObject.h"
#include "model/RoleManager.h"

void Player::Awake() {
    s_instance = this;
}

void Player::ShowSelf(bool isShow) {
    engine::GameObject* self = GetGameObject();
    if (self->IsActiveSelf() != isShow) self->SetActive(isShow);
}

void Player::Reset() {
    RoleInfo = RoleManager::PlayerRoleInfo ? std::shared_ptr<::RoleInfo>(RoleManager::PlayerRoleInfo->Clone())
                                           : nullptr;
    ShowSelf(false);
}

int32_t Player::BattleHp() const {
    return RoleInfo && RoleInfo->RoleAttributes ? RoleInfo->RoleAttributes->Hp : 0;
}
