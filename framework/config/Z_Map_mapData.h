// Row type of the configuration table Z_Map_mapData.
// One row per level; themes and boss chapters are built from the rows.
#pragma once

#include <cstdint>
#include <string>

#include "framework/config/LocalTable.h"

namespace LocalModels::Bean {

class Z_Map_mapData : public LocalBean {
    // clang-format off
    LOCAL_ROW("Z_Map_mapData",
        (int32_t, ID),                    // level row id (key); also the quest index of the level
        (int32_t, ThemeId),               // theme of the level
        // highest unlocked theme needed before this theme unlocks; 0 never locked
        (int32_t, PreThemeNum),
        (std::string, ThemeName),         // theme name (from the theme's first row)
        (int32_t, BossId),                // boss of the chapter (a Role_RoleData key as a number)
        (int32_t, LevelNum),              // level number within the chapter, from 1
        (std::string, LevelType),         // "1" ordinary; "2" (optionally ";" and a number) boss level
        (std::string, Monster),           // "roleId,count" entries separated by ";"
        (int32_t, EnemyMinNum),           // below this many live monsters the next one comes at once
        (int32_t, EnemyMaxNum),           // from this many live monsters on only the interval counts
        (int32_t, EnemyAppearInterval),   // seconds between two timed spawns
        (std::string, LevelPrefabId),     // floor chunk ids separated by ","; the last is the end chunk
        (int32_t, DropWalletNum),         // gold drops allowed in the level
        (int32_t, DropBloodNum),          // healing drops allowed in the level
        (float, MonsterBloodRatio),       // factor on the level's monster hit points
        // skill offers: groups separated by "|", each a weighted "skillId,weight" list
        (std::string, ChooseSkill));
    // clang-format on
};

}  // namespace LocalModels::Bean

LOCAL_TABLE_MODELS(Z_Map_mapData, Z_Map_mapData, ID);
