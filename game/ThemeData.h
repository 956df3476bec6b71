// One theme of the level catalogue: its name, unlock condition and boss chapters, all
// from the theme's first row except the chapters.
#pragma once

#include <string>

#include "framework/config/Z_Map_mapData.h"
#include "game/NoticeData.h"
#include "model/OrderedMap.h"

class ThemeData {
public:
    explicit ThemeData(const LocalModels::Bean::Z_Map_mapData& row);

    // Creates the row's chapter on first sight of its boss id, then adds the row to it.
    void AddThemeData(const LocalModels::Bean::Z_Map_mapData& row);

    int themeid = 0;
    std::string themename;
    int preThemeNum = 0;                    // the highest unlocked theme must be at least this to unlock it
    OrderedMap<int, NoticeData> noticeDic;  // by boss id, in order of first row
};
