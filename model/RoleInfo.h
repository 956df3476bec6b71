// One fighter's data, built from a row of the role table: its attributes, its weapon, the
// skills applied to it in battle and the opposing side's weapons those skills may change.
// Base of the player and monster roles; every role lives in a std::shared_ptr (made by the
// forms' Create), so skills and lists that outlive a call hold it safely.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/save/DeepCloneContext.h"
#include "model/IRoleSkill.h"
#include "model/RoleAttributes.h"
#include "model/WeaponInfo.h"

namespace engine {
class GameObject;
}
class BaseAbillityContainer;

// Fighter kinds of the role table; the rules test only for BOSS.
enum class ROLEINFO_TYPE : int32_t { PLAYER = 1, MONSTER = 2, BOSS = 3 };

class RoleInfo : public std::enable_shared_from_this<RoleInfo> {
public:
    virtual ~RoleInfo() = default;

    // Stores the actor's object and collects the weapon's muzzles from it.
    void SetBattleRoleObject(engine::GameObject* roleObject);

    // The hero's battle copy at run start: stores the live monsters' weapons, then applies
    // every initial skill in order through AddPlayerSkillOnBattle.
    void InitPlayerSkillOnBattle(std::shared_ptr<WeaponInfoList> enemyWeaponInfos);
    // Nothing for an empty id; else a new skill (ModelHooks::CreatePlayerSkill) applied in
    // full (attributes, weapon, enemyWeaponInfos, behaviours) and appended to skillInfoList.
    void AddPlayerSkillOnBattle(const std::string& skillId);
    // A monster just placed: each non-empty initial skill (ModelHooks::CreateEnemySkill)
    // applied without behaviours, to this role and to every weapon of the given list, and
    // appended; the list is stored afterwards.
    void InitEnemySkillOnBattle(std::shared_ptr<WeaponInfoList> enemyWeaponInfos,
                                BaseAbillityContainer* selfAbillityContainer,
                                BaseAbillityContainer* targetAbillityContainer);
    // Applies a given skill in full again against the given list (which is not stored).
    void ApplySkillOnBattle(const std::shared_ptr<IRoleSkill>& skillInfo,
                            const std::shared_ptr<WeaponInfoList>& enemyWeaponInfos);
    // AllSkillStop of every skill, in list order (a monster's death).
    void AllSkillsStop();

    // This object's part of a deep copy (see DeepCloneContext).
    [[nodiscard]] virtual std::shared_ptr<RoleInfo> Clone(DeepCloneContext& context) const = 0;

    std::string Id;        // the Role_RoleData row; the hero's is "1"
    int32_t RoleType = 0;  // a ROLEINFO_TYPE value
    std::string InitAttributeId;
    std::vector<std::string> InitSkillIds;                   // split at every ",", empty entries kept
    std::vector<std::shared_ptr<IRoleSkill>> skillInfoList;  // in the order applied
    std::shared_ptr<WeaponInfoList> enemyWeaponInfos;        // the opposing side's weapons; not owned
    std::string PrefabPath;
    std::string InitWeaponId;
    std::string EquipWeaponId;  // the worn weapon item's weapon id (player role only)
    std::string HitEffectId;
    float FireDelay = 0.0f;  // seconds from the start of an attack animation to the shot
    std::shared_ptr<::RoleAttributes> RoleAttributes;
    std::shared_ptr<::WeaponInfo> WeaponInfo;
    engine::Handle<engine::GameObject> BattleRoleObject;  // the actor's object while it fights; not owned

protected:
    // Stores Id and reads the role row; attributes and weapon are made by the form.
    explicit RoleInfo(std::string_view id);
    RoleInfo(const RoleInfo&) = default;
    RoleInfo& operator=(const RoleInfo&) = default;

    // Deep copies of the members that are objects, into `copy` (already remembered).
    void CloneMembers(RoleInfo& copy, DeepCloneContext& context) const;
};
