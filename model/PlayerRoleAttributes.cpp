// The save writes integers and reals through the encrypted store's typed writers.
#include "model/PlayerRoleAttributes.h"

#include <string>

#include "framework/save/CryptoPrefs.h"

// InitAttribute is called by the derived constructor, as in MonsterRoleAttributes; equipment
// bonuses are added later, by the equipment manager.
PlayerRoleAttributes::PlayerRoleAttributes(std::string_view roleId) : RoleAttributes(roleId) {
    InitAttribute();
}

// Keys are joined without a separator: RoleId "7" gives "7Player_Hp". Nothing here checks for a
// battle copy, whose RoleId is the same, so the caller has to, as SavePlayerInfo does.
void PlayerRoleAttributes::SavePlayerAttribute() const {
    CryptoPrefs::SetInt(RoleId + "Player_Hp", Hp);
    CryptoPrefs::SetInt(RoleId + "Player_MaxHp", MaxHp);
    CryptoPrefs::SetInt(RoleId + "Player_Defense", Defense);
    CryptoPrefs::SetInt(RoleId + "Player_Attack", Attack);
    CryptoPrefs::SetFloat(RoleId + "Player_AttackSpeed", AttackSpeed);
    CryptoPrefs::SetFloat(RoleId + "Player_AttackDistance", AttackDistance);
    CryptoPrefs::SetInt(RoleId + "Player_LifeCount", LifeCount);
    CryptoPrefs::SetFloat(RoleId + "Player_CritRate", CritRate);
    CryptoPrefs::SetFloat(RoleId + "Player_KillRate", KillRate);
    CryptoPrefs::SetFloat(RoleId + "Player_MoveSpeed", MoveSpeed);
}

std::shared_ptr<RoleAttributes> PlayerRoleAttributes::Clone(DeepCloneContext& context) const {
    // The copy constructor runs, not the table load, so bonuses already added stay in the copy.
    return context.Remember(this, std::shared_ptr<RoleAttributes>(new PlayerRoleAttributes(*this)));
}
