// A chapter's levels.
#include "game/NoticeData.h"

NoticeData::NoticeData(const LocalModels::Bean::Z_Map_mapData& row) : _bossId(row.BossId) {}

void NoticeData::AddLevelData(const LocalModels::Bean::Z_Map_mapData& row) {
    // A repeated level number leaves the stored entry untouched, yet still lengthens the array
    // below.
    levelDic.try_emplace(row.LevelNum, row);
    levelNumArr.emplace_back(row);
}
