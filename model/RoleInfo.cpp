// Skills are made through the combat layer's factories (ModelHooks) and held as
// IRoleSkill; the role only orders their application.
#include "model/RoleInfo.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "model/ModelHooks.h"
#include "model/detail/ModelTables.h"
#include "model/detail/ModelText.h"

using namespace engine;

// Holds a fighter's table data and brings its skills into battle. The constructor reads the role
// row; attributes and weapon must be set before skills are applied, because each Apply receives
// pointers to them. Skills from the factories are applied first and then kept in skillInfoList,
// which AllSkillsStop later walks.
RoleInfo::RoleInfo(std::string_view id) : Id(id) {
    const auto* row = ModelTables::Tables().GetRole_RoleDataModelInstance().GetElementById(Id);
    if (row == nullptr) return;
    RoleType = row->Type;
    InitAttributeId = row->AttributeId;
    // "4,,7" gives three entries, the middle one empty; the skill methods skip it.
    InitSkillIds = ModelText::SplitKeepEmpty(row->InitSkillIds, ',');
    PrefabPath = row->PrefabPath;
    InitWeaponId = row->WeaponId;
    HitEffectId = row->HitEffectId;
    FireDelay = row->fireDelay;
}

void RoleInfo::SetBattleRoleObject(GameObject* roleObject) {
    BattleRoleObject = roleObject;
    // Muzzles are collected only if the weapon already exists at this call.
    if (WeaponInfo) WeaponInfo->SetShotPortTransforms(roleObject);
}

void RoleInfo::InitPlayerSkillOnBattle(std::shared_ptr<WeaponInfoList> enemyWeapons) {
    // Stored before the loop because AddPlayerSkillOnBattle reads the list from this member.
    enemyWeaponInfos = std::move(enemyWeapons);
    for (const std::string& skillId : InitSkillIds) AddPlayerSkillOnBattle(skillId);
}

void RoleInfo::AddPlayerSkillOnBattle(const std::string& skillId) {
    if (skillId.empty()) return;
    // shared_from_this needs a shared_ptr that already owns the role, so this cannot run from a
    // constructor.
    std::shared_ptr<IRoleSkill> skill = ModelHooks::CreatePlayerSkill()(skillId, shared_from_this());
    if (!skill) return;
    skill->Apply(RoleAttributes.get(), WeaponInfo.get(), enemyWeaponInfos.get(), true);
    skillInfoList.push_back(std::move(skill));
}

void RoleInfo::InitEnemySkillOnBattle(std::shared_ptr<WeaponInfoList> enemyWeapons,
                                      BaseAbillityContainer* selfAbillityContainer,
                                      BaseAbillityContainer* targetAbillityContainer) {
    const auto& factory = ModelHooks::CreateEnemySkill();
    for (const std::string& skillId : InitSkillIds) {
        if (skillId.empty()) continue;
        std::shared_ptr<IRoleSkill> skill =
            factory(skillId, shared_from_this(), selfAbillityContainer, targetAbillityContainer);
        if (!skill) continue;
        // Uses the list passed in; the member still holds its earlier value until the loop ends.
        skill->Apply(RoleAttributes.get(), WeaponInfo.get(), enemyWeapons.get(), false);
        skillInfoList.push_back(std::move(skill));
    }
    // Moved only now, since moving earlier would leave the parameter null for the Apply calls
    // above.
    enemyWeaponInfos = std::move(enemyWeapons);
}

void RoleInfo::ApplySkillOnBattle(const std::shared_ptr<IRoleSkill>& skillInfo,
                                  const std::shared_ptr<WeaponInfoList>& enemyWeapons) {
    if (!skillInfo) return;
    // The skill is not appended, so AllSkillsStop reaches it only if it is already in
    // skillInfoList.
    skillInfo->Apply(RoleAttributes.get(), WeaponInfo.get(), enemyWeapons.get(), true);
}

void RoleInfo::AllSkillsStop() {
    // A stop may end in code that applies or drops skills; walk a snapshot.
    const std::vector<std::shared_ptr<IRoleSkill>> skills = skillInfoList;
    // The snapshot also shares ownership, so a skill dropped from the list during its own stop
    // stays alive until the loop is done.
    for (const auto& skill : skills) {
        if (skill) skill->AllSkillStop();
    }
}

// Replaces pointers that a plain member copy would share with the original. BattleRoleObject is
// not handled here.
void RoleInfo::CloneMembers(RoleInfo& copy, DeepCloneContext& context) const {
    copy.RoleAttributes = context.Copy(RoleAttributes);
    copy.WeaponInfo = context.Copy(WeaponInfo);
    copy.skillInfoList = context.CopyAll(skillInfoList);
    copy.enemyWeaponInfos = context.Copy(enemyWeaponInfos);
}
