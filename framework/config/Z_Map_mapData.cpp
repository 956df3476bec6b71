// Column order of Z_Map_mapData.
#include "framework/config/Z_Map_mapData.h"

namespace LocalModels::Bean {

// Supplies a blank level row, its table's file name, and the ordered read of its sixteen columns.
std::unique_ptr<LocalBean> Z_Map_mapData::createBean() const {
    return std::make_unique<Z_Map_mapData>();
}

std::string Z_Map_mapData::GetFilename() const {
    return data_file;
}

// Position decides which field a column lands in. List columns are stored unsplit: a Monster cell
// "3,10;4,5" stays one string, and no entry is checked here.
bool Z_Map_mapData::readImpl() {
    ID = readInt();
    ThemeId = readInt();
    PreThemeNum = readInt();
    ThemeName = readLocalString();
    BossId = readInt();
    LevelNum = readInt();
    LevelType = readLocalString();
    Monster = readLocalString();
    EnemyMinNum = readInt();
    EnemyMaxNum = readInt();
    EnemyAppearInterval = readInt();
    LevelPrefabId = readLocalString();
    DropWalletNum = readInt();
    DropBloodNum = readInt();
    MonsterBloodRatio = readFloat();
    ChooseSkill = readLocalString();
    return true;
}

}  // namespace LocalModels::Bean
