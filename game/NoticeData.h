// One boss chapter of a theme: its levels by level number and in file order.
#pragma once

#include <map>
#include <vector>

#include "framework/config/Z_Map_mapData.h"
#include "game/LevelData.h"

class NoticeData {
public:
    explicit NoticeData(const LocalModels::Bean::Z_Map_mapData& row);

    // The first row of a level number wins levelDic; every row joins levelNumArr.
    void AddLevelData(const LocalModels::Bean::Z_Map_mapData& row);

    int _bossId = 0;
    std::map<int, LevelData> levelDic;
    std::vector<LevelData> levelNumArr;  // its size is the chapter's level count
};
