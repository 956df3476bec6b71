// One level of a boss chapter, parsed from its row of the level table.
#pragma once

#include <vector>

#include "framework/config/Z_Map_mapData.h"
#include "game/LevelType.h"

class LevelData {
public:
    explicit LevelData(const LocalModels::Bean::Z_Map_mapData& row);

    int _themeId = 0;
    int _levelId = 0;  // the level number within the chapter
    int _boosId = 0;
    LevelType _levelType = LevelType::OrdinaryLevel;
    int _bossLevelId = 0;                 // second ";" part of the level type, else 0
    std::vector<int> _levelPrefabIdList;  // floor chunk ids but the last
    int _endPrefabId = 0;                 // the last chunk id: the end chunk

    // Shuffles the chunk list in place.
    void PrefabListRandom();
};
