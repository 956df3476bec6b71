// Creation goes through Create so that every role is owned by a std::shared_ptr.
#include "model/MonsterRoleInfo.h"

#include "model/MonsterRoleAttributes.h"
#include "model/MonsterWeaponInfo.h"

MonsterRoleInfo::MonsterRoleInfo(std::string_view id) : RoleInfo(id) {
    // Id and InitWeaponId are already there from the base constructor, which has to run first.
    RoleAttributes = std::make_shared<MonsterRoleAttributes>(Id);
    WeaponInfo = MonsterWeaponInfo::Create(Id, InitWeaponId);
}

std::shared_ptr<MonsterRoleInfo> MonsterRoleInfo::Create(std::string_view id) {
    return std::shared_ptr<MonsterRoleInfo>(new MonsterRoleInfo(id));
}

std::shared_ptr<RoleInfo> MonsterRoleInfo::Clone(DeepCloneContext& context) const {
    // Remembered before the members are cloned, so that a skill leading back to this role gets
    // this copy instead of starting another one.
    auto copy = context.Remember(this, std::shared_ptr<MonsterRoleInfo>(new MonsterRoleInfo(*this)));
    CloneMembers(*copy, context);
    return copy;
}
