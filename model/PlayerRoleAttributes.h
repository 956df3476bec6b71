// The player's ten stats: the role's table values plus what the worn equipment adds,
// saved in every full save of the player role (and never read back: the role is rebuilt
// from the tables and its equipment at each start).
#pragma once

#include <memory>
#include <string_view>

#include "model/RoleAttributes.h"

class PlayerRoleAttributes final : public RoleAttributes {
public:
    // The base construction, then InitAttribute.
    explicit PlayerRoleAttributes(std::string_view roleId);

    // Stores the ten stats under RoleId followed by "Player_Hp" ... "Player_MoveSpeed".
    void SavePlayerAttribute() const;

    [[nodiscard]] std::shared_ptr<RoleAttributes> Clone(DeepCloneContext& context) const override;

private:
    PlayerRoleAttributes(const PlayerRoleAttributes&) = default;
};
