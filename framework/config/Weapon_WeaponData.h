// Row type of the configuration table Weapon_WeaponData.
// A weapon and the shape of its volley.
// Columns are read in the order below; rows are handed out const, so only readImpl sets them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/config/LocalBean.h"

namespace LocalModels::Bean {

class Weapon_WeaponData : public LocalBean {
public:
    static constexpr const char* data_file = "Weapon_WeaponData";

    std::string ID;                      // weapon id (key)
    std::string PrefabPath;              // resource path of the weapon's template; copied, not read
    std::string BulletPath;              // resource path of the bullet template, also the bullets' pool key
    std::string WeaponRelativePaths;     // child paths of the weapon objects on the role, separated by ","
    float BulletSpeed = 0.0f;            // bullet speed
    int32_t BulletPathType = 0;          // 0 straight, 1 parabolic
    int32_t BulletCountPreColumn = 0;    // bullets fired one after another in each column
    float ShotMutBulletInterval = 0.0f;  // seconds between the bullets of one column
    int32_t ColumnCountPerShotPort = 0;  // parallel columns per fan direction
    float ColumnDistance = 0.0f;         // sideways distance between neighbouring columns
    int32_t ShotPortCount = 0;           // fan directions; odd (an even count fires nothing)
    float AnglePerShotPort = 0.0f;       // degrees between neighbouring fan directions
    std::string ShotPortRelativePath;    // child path, under each weapon object, of the muzzle

    [[nodiscard]] std::unique_ptr<LocalBean> createBean() const override;
    [[nodiscard]] std::string GetFilename() const override;

protected:
    bool readImpl() override;
};

}  // namespace LocalModels::Bean
