// Row type of the configuration table Z_Map_mapData.
// One row per level; themes and boss chapters are built from the rows.
// Columns are read in the order below; rows are handed out const, so only readImpl sets them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/config/LocalBean.h"

namespace LocalModels::Bean {

class Z_Map_mapData : public LocalBean {
public:
    static constexpr const char* data_file = "Z_Map_mapData";

    int32_t ID = 0;           // level row id (key); also the quest index of the level
    int32_t ThemeId = 0;      // theme of the level
    int32_t PreThemeNum = 0;  // highest unlocked theme needed before this theme unlocks; 0 never locked
    std::string ThemeName;    // theme name (from the theme's first row)
    int32_t BossId = 0;       // boss of the chapter (a Role_RoleData key as a number)
    int32_t LevelNum = 0;     // level number within the chapter, from 1
    std::string LevelType;    // "1" ordinary; "2" (optionally ";" and a number) boss level
    std::string Monster;      // "roleId,count" entries separated by ";"
    int32_t EnemyMinNum = 0;  // below this many live monsters the next one comes at once
    int32_t EnemyMaxNum = 0;  // from this many live monsters on only the interval counts
    int32_t EnemyAppearInterval = 0;  // seconds between two timed spawns
    std::string LevelPrefabId;        // floor chunk ids separated by ","; the last is the end chunk
    int32_t DropWalletNum = 0;        // gold drops allowed in the level
    int32_t DropBloodNum = 0;         // healing drops allowed in the level
    float MonsterBloodRatio = 0.0f;   // factor on the level's monster hit points
    std::string ChooseSkill;  // skill offers: groups separated by "|", each a weighted "skillId,weight" list

    [[nodiscard]] std::unique_ptr<LocalBean> createBean() const override;
    [[nodiscard]] std::string GetFilename() const override;

protected:
    bool readImpl() override;
};

}  // namespace LocalModels::Bean
