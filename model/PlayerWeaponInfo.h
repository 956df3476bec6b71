// The player's weapon: every change of weapon id reloads the seven volley numbers from
// the new row (earlier additions are lost); saved in every full save of the player role.
#pragma once

#include <memory>
#include <string_view>

#include "model/WeaponInfo.h"

class PlayerWeaponInfo final : public WeaponInfo {
public:
    // A weapon of roleId changed to weaponId (paths, flight type and the seven numbers).
    [[nodiscard]] static std::shared_ptr<PlayerWeaponInfo> Create(std::string_view roleId,
                                                                  std::string_view weaponId);

    // The base change, then InitWeaponInfo.
    void ChangeWeaponId(std::string_view weaponId) override;
    // Stores the seven numbers under RoleId followed by "BulletSpeed" ... "AnglePerShotPort".
    void SaveWeaponAttribute() const;

    [[nodiscard]] std::shared_ptr<WeaponInfo> Clone(DeepCloneContext& context) const override;

private:
    friend class WeaponInfo;
    explicit PlayerWeaponInfo(std::string_view roleId) : WeaponInfo(roleId) {}
    PlayerWeaponInfo(const PlayerWeaponInfo&) = default;
};
