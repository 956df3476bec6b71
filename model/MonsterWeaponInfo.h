// A monster's weapon: built with the row's paths and seven volley numbers; a later change
// of weapon id (the base one) changes only the paths and the flight type.
#pragma once

#include <memory>
#include <string_view>

#include "model/WeaponInfo.h"

class MonsterWeaponInfo final : public WeaponInfo {
public:
    // A weapon of roleId changed to weaponId, then InitWeaponInfo.
    [[nodiscard]] static std::shared_ptr<MonsterWeaponInfo> Create(std::string_view roleId,
                                                                   std::string_view weaponId);

    [[nodiscard]] std::shared_ptr<WeaponInfo> Clone(DeepCloneContext& context) const override;

private:
    friend class WeaponInfo;
    explicit MonsterWeaponInfo(std::string_view roleId) : WeaponInfo(roleId) {}
    MonsterWeaponInfo(const MonsterWeaponInfo&) = default;
};
