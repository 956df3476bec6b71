// Start-up writes (the worn list rewritten by each put-on, then the full save) share one
// commit, so a start that dies halfway leaves the previous save whole.
#include "model/RoleManager.h"

#include "engine/prefs/PrefsBatch.h"

void RoleManager::InitPlayerRoleInfo() {
    CreatePlayerRoleInfo();
}

void RoleManager::CreatePlayerRoleInfo() {
    engine::PrefsBatch batch;
    PlayerRoleInfo = ::PlayerRoleInfo::Create("1");
    PlayerRoleInfo->InitData();
    PlayerRoleInfo->SavePlayerInfo();
}
