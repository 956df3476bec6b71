// The stone mini-game's level store. The live game reads only its current level, which
// stays 1: no level plan is ever stored, so the level never goes up.
#pragma once

#include <map>
#include <string>

#include "framework/DataModule.h"
#include "game/MapData.h"

class MapDataModule : public DataModule {
public:
    std::map<int, MapData> maps;  // level id -> plan
    int curLevel = 1;

    [[nodiscard]] std::string GetName() const override { return DataModule::GetName(); }
    void Init() override {}

    // The plan of that level; null when none is stored.
    [[nodiscard]] MapData* GetLevelData(int ID);
    [[nodiscard]] MapData* GetCurLevelData() { return GetLevelData(curLevel); }
    [[nodiscard]] int GetCurLevel() const { return curLevel; }
    // On to the next level when its plan is stored, which is saved as "Key_CurLevel".
    void UpgradeLevel();
    void RestartGame() {}
};
