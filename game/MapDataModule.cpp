/*
 * Looks level plans up by id and moves the current level one up when the next plan is stored,
 * saving it.
 */
#include "game/MapDataModule.h"

#include "engine/core/Log.h"
#include "framework/save/PlayerData.h"

MapData* MapDataModule::GetLevelData(int ID) {
    const auto found = maps.find(ID);
    return found != maps.end() ? &found->second : nullptr;
}

void MapDataModule::UpgradeLevel() {
    if (!maps.contains(curLevel + 1)) return;
    ++curLevel;
    PlayerData::SetInt(PlayerData::key_CurLevel, curLevel);
    engine::Log::Info("UpgradeLevel");
}
