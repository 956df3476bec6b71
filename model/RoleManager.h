// Static holder of the one persistent player role, created at the application object's
// wake-up and kept in the game context until the world is reset.
#pragma once

#include "engine/core/GameContext.h"
#include <memory>

#include "model/PlayerRoleInfo.h"

class RoleManager {
public:
    // The application object's wake-up: CreatePlayerRoleInfo.
    static void InitPlayerRoleInfo();
    // PlayerRoleInfo("1") stored here first (the equipment manager reaches it through this
    // slot), then its InitData, then its full save; all of it one commit to the store.
    static void CreatePlayerRoleInfo();

    static inline engine::ContextField<std::shared_ptr<::PlayerRoleInfo>> PlayerRoleInfo;
};
