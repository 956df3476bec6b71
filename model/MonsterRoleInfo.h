// A monster's or boss's role, built anew at each reset of its actor: attributes scaled by
// the current level's hit-point ratio and a monster weapon for the role's weapon id.
#pragma once

#include <memory>
#include <string_view>

#include "model/RoleInfo.h"

class MonsterRoleInfo final : public RoleInfo {
public:
    // The role of row id with MonsterRoleAttributes(id) and MonsterWeaponInfo(id, InitWeaponId).
    [[nodiscard]] static std::shared_ptr<MonsterRoleInfo> Create(std::string_view id);

    [[nodiscard]] std::shared_ptr<RoleInfo> Clone(DeepCloneContext& context) const override;

private:
    explicit MonsterRoleInfo(std::string_view id);
    MonsterRoleInfo(const MonsterRoleInfo&) = default;
};
