// Row type of the configuration table Weapon_WeaponData.
// A weapon and the shape of its volley.
#pragma once

#include <cstdint>
#include <string>

#include "framework/config/LocalTable.h"

namespace LocalModels::Bean {

class Weapon_WeaponData : public LocalBean {
    // clang-format off
    LOCAL_ROW("Weapon_WeaponData",
        (std::string, ID),                     // weapon id (key)
        (std::string, PrefabPath),             // resource path of the weapon's template; copied, not read
        // resource path of the bullet template, also the bullets' pool key
        (std::string, BulletPath),
        // child paths of the weapon objects on the role, separated by ","
        (std::string, WeaponRelativePaths),
        (float, BulletSpeed),                  // bullet speed
        (int32_t, BulletPathType),             // 0 straight, 1 parabolic
        (int32_t, BulletCountPreColumn),       // bullets fired one after another in each column
        (float, ShotMutBulletInterval),        // seconds between the bullets of one column
        (int32_t, ColumnCountPerShotPort),     // parallel columns per fan direction
        (float, ColumnDistance),               // sideways distance between neighbouring columns
        (int32_t, ShotPortCount),              // fan directions; odd (an even count fires nothing)
        (float, AnglePerShotPort),             // degrees between neighbouring fan directions
        (std::string, ShotPortRelativePath));  // child path, under each weapon object, of the muzzle
    // clang-format on
};

}  // namespace LocalModels::Bean

LOCAL_TABLE_MODELS(Weapon_WeaponData, Weapon_WeaponData, ID);
