// Only construction loads the volley numbers; ChangeWeaponId stays the base one.
#include "model/MonsterWeaponInfo.h"

std::shared_ptr<MonsterWeaponInfo> MonsterWeaponInfo::Create(std::string_view roleId,
                                                             std::string_view weaponId) {
    std::shared_ptr<MonsterWeaponInfo> weapon = Build<MonsterWeaponInfo>(roleId, weaponId);
    weapon->InitWeaponInfo();
    return weapon;
}

std::shared_ptr<WeaponInfo> MonsterWeaponInfo::Clone(DeepCloneContext& context) const {
    return context.Remember(this, std::shared_ptr<WeaponInfo>(new MonsterWeaponInfo(*this)));
}
