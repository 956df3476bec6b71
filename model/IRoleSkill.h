// What a fighter's role needs of a skill applied to it in battle. The skill objects
// themselves (SkillInfo, EnemySkillInfo and their behaviours) belong to the combat layer,
// which derives them from this interface and hands the role its factories through
// ModelHooks. A role owns its skills through std::shared_ptr, so a pending timer that
// holds one keeps it alive past a reset of the role.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/save/DeepCloneContext.h"

class RoleAttributes;
class WeaponInfo;
using WeaponInfoList = std::vector<std::shared_ptr<WeaponInfo>>;

class IRoleSkill {
public:
    virtual ~IRoleSkill() = default;

    // Adds the row's changes once more: the attribute change to roleAttributes, the
    // weapon change to weaponInfo and the opposing-weapon change to every weapon of
    // enemyWeaponInfos (any of them may be null: that part is skipped), then starts the
    // skill's behaviours when isApplySkillBehavior is set.
    virtual void Apply(RoleAttributes* roleAttributes, WeaponInfo* weaponInfo,
                       const WeaponInfoList* enemyWeaponInfos, bool isApplySkillBehavior) = 0;
    // Stops every running behaviour of the skill (a monster's death).
    virtual void AllSkillStop() = 0;
    // The skill table's row id of the skill (the roll counts how often each was chosen).
    [[nodiscard]] virtual std::string_view SkillId() const { return {}; }

    // The skill's part of a deep copy of its role: record the shallow copy with
    // context.Remember before copying fields that may lead back (the owning role is reached
    // through context.Copy, which gives the role's copy); callbacks are left out of the copy.
    [[nodiscard]] virtual std::shared_ptr<IRoleSkill> Clone(DeepCloneContext& context) const = 0;
};
