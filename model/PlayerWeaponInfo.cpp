// The save writes integers and reals through the encrypted store's typed writers.
#include "model/PlayerWeaponInfo.h"

#include "framework/save/CryptoPrefs.h"

// Gives the player's weapon its own rule for a change of id and writes its seven volley numbers to
// the encrypted store, under keys that begin with the role id.
std::shared_ptr<PlayerWeaponInfo> PlayerWeaponInfo::Create(std::string_view roleId,
                                                           std::string_view weaponId) {
    return Build<PlayerWeaponInfo>(roleId, weaponId);
}

void PlayerWeaponInfo::ChangeWeaponId(std::string_view weaponId) {
    // The base call must come first: it stores WeaponId, which InitWeaponInfo uses to find the
    // row.
    WeaponInfo::ChangeWeaponId(weaponId);
    InitWeaponInfo();
}

void PlayerWeaponInfo::SaveWeaponAttribute() const {
    // For role "1" the key is "1BulletSpeed", with no separator.
    CryptoPrefs::SetFloat(RoleId + "BulletSpeed", BulletSpeed);
    CryptoPrefs::SetInt(RoleId + "BulletCountPreColumn", BulletCountPreColumn);
    CryptoPrefs::SetFloat(RoleId + "ShotMutBulletInterval", ShotMutBulletInterval);
    CryptoPrefs::SetInt(RoleId + "ColumnCountPerShotPort", ColumnCountPerShotPort);
    CryptoPrefs::SetFloat(RoleId + "ColumnDistance", ColumnDistance);
    CryptoPrefs::SetInt(RoleId + "ShotPortCount", ShotPortCount);
    CryptoPrefs::SetFloat(RoleId + "AnglePerShotPort", AnglePerShotPort);
}

std::shared_ptr<WeaponInfo> PlayerWeaponInfo::Clone(DeepCloneContext& context) const {
    // The copy constructor is private, so make_shared could not be used here.
    return context.Remember(this, std::shared_ptr<WeaponInfo>(new PlayerWeaponInfo(*this)));
}
