// Column order of Weapon_WeaponData.
#include "framework/config/Weapon_WeaponData.h"

namespace LocalModels::Bean {

// Supplies a blank weapon row, its table's file name, and the column-by-column read that fills the
// row.
std::unique_ptr<LocalBean> Weapon_WeaponData::createBean() const {
    return std::make_unique<Weapon_WeaponData>();
}

std::string Weapon_WeaponData::GetFilename() const {
    return data_file;
}

// Each call's position and type must agree with the file's column, as no name is passed. A new
// column needs its read at the matching place here as well as its entry in LOCAL_ROW.
bool Weapon_WeaponData::readImpl() {
    ID = readLocalString();
    PrefabPath = readLocalString();
    BulletPath = readLocalString();
    WeaponRelativePaths = readLocalString();
    BulletSpeed = readFloat();
    BulletPathType = readInt();
    BulletCountPreColumn = readInt();
    ShotMutBulletInterval = readFloat();
    ColumnCountPerShotPort = readInt();
    ColumnDistance = readFloat();
    ShotPortCount = readInt();
    AnglePerShotPort = readFloat();
    ShotPortRelativePath = readLocalString();
    return true;
}

}  // namespace LocalModels::Bean
