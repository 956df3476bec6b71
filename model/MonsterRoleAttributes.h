// A monster's ten stats: its attribute row with Hp and MaxHp scaled by the monster
// hit-point ratio of the level that is current when the monster's role is built.
#pragma once

#include <memory>
#include <string_view>

#include "model/RoleAttributes.h"

class MonsterRoleAttributes final : public RoleAttributes {
public:
    // The base construction, InitAttribute, then Hp and MaxHp times the ratio of
    // ModelHooks::MonsterBloodRation (single precision, truncated toward zero).
    explicit MonsterRoleAttributes(std::string_view roleId);

    [[nodiscard]] std::shared_ptr<RoleAttributes> Clone(DeepCloneContext& context) const override;

private:
    MonsterRoleAttributes(const MonsterRoleAttributes&) = default;
};
