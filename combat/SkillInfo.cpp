/*
 * Copies one skill row into text fields and applies it to a fighter, to the fighter's own weapon
 * and to the opposing side's weapons. Weapon values stay text until they are applied, because the
 * attribute's name decides whether they are read as whole or real numbers. Apply runs the three
 * changes in turn, each checking its own target, so a missing role or weapon skips only that part.
 * Both weapon changes meet in ApplyWeaponAttribute. Cloning copies the fields first and then
 * points the copy at the cloned role.
 */
#include "combat/SkillInfo.h"

#include "engine/core/Log.h"
#include "framework/DataManager.h"
#include "framework/config/LocalModelManager.h"
#include "model/RoleAttributes.h"
#include "model/RoleInfo.h"
#include "model/WeaponInfo.h"
#include "model/detail/ModelText.h"

SkillInfo::SkillInfo(std::string id, const std::shared_ptr<::RoleInfo>& roleInfo)
    : m_id(std::move(id)), m_roleInfo(roleInfo) {
    // An empty id skips the lookup, so it logs nothing; the empty names and values left behind
    // make each change a no-op.
    if (m_id.empty()) return;
    const auto* row =
        DataManager::Instance().localDataManager.GetSkill_SkillDataModelInstance().GetElementById(m_id);
    if (row == nullptr) {
        engine::Log::Error("skill id {} has no row in Skill_SkillData", m_id);
        return;
    }
    m_skillType = static_cast<Core::Skill::SkillType>(row->Type);
    m_changeAttributeName = row->ChangeAttributeName;
    m_changeAttributeValue = row->ChangeAttributeValue;
    m_changeWeaponAttrName = row->ChangeWeaponAttrName;
    m_changeWeaponAttrValue = row->ChangeWeaponAttrValue;
    m_changeEnemyWeaponAttrName = row->ChangeEnemyWeaponAttrName;
    m_changeEnemyWeaponAttrValue = row->ChangeEnemyWeaponAttrValue;
    // The flag follows the value, not the name. A row with a value but no name still passes it and
    // is stopped by the empty-name check in ApplyWeaponAttribute.
    m_isChangeEnemyWeaponAttr = !m_changeEnemyWeaponAttrValue.empty();
    m_skillBehaviorIds = ModelText::SplitKeepEmpty(row->SkillBehaviorIds, ',');
}

void SkillInfo::Apply(RoleAttributes* roleAttributes, WeaponInfo* weaponInfo,
                      const WeaponInfoList* enemyWeaponInfos, bool isApplySkillBehavior) {
    ApplyChangeAttribute(roleAttributes);
    ApplyChangeWeaponAttribute(weaponInfo);
    ApplyChangeEnemyWeaponAttribute(enemyWeaponInfos);
    // The base version does nothing here, so the flag matters only to a subclass that overrides
    // ApplySkillBehavior.
    if (isApplySkillBehavior) ApplySkillBehavior();
}

void SkillInfo::ApplyChangeAttribute(RoleAttributes* roleAttributes) const {
    if (roleAttributes == nullptr || m_changeAttributeName.empty()) return;
    roleAttributes->ApplyChangeAttribute(m_changeAttributeName, m_changeAttributeValue, true);
}

void SkillInfo::ApplyChangeWeaponAttribute(WeaponInfo* weaponInfo) const {
    if (weaponInfo == nullptr || m_changeWeaponAttrName.empty()) return;
    ApplyWeaponAttribute(weaponInfo, m_changeWeaponAttrName, m_changeWeaponAttrValue);
}

void SkillInfo::ApplyChangeEnemyWeaponAttribute(const WeaponInfoList* enemyWeaponInfos) const {
    if (enemyWeaponInfos == nullptr || !m_isChangeEnemyWeaponAttr) return;
    // Entries can be null, since SpriteManager lists a null weapon for a monster without a role;
    // ApplyWeaponAttribute skips them.
    for (const auto& weapon : *enemyWeaponInfos)
        ApplyWeaponAttribute(weapon.get(), m_changeEnemyWeaponAttrName, m_changeEnemyWeaponAttrValue);
}

// Looks the name up to learn how its value is parsed, then picks the matching Add call by name.
// "ShotPortCount" with "2" is found as Whole, parsed to 2 and passed to AddShotPortCount. A new
// attribute needs both a row in kFields and a line in the matching branch; with the row alone its
// value is parsed and then dropped.
void SkillInfo::ApplyWeaponAttribute(WeaponInfo* weaponInfo, const std::string& name,
                                     const std::string& value) const {
    if (weaponInfo == nullptr || name.empty()) return;
    enum class Parse { Real, Whole };
    struct Field {
        const char* name;
        Parse parse;
    };
    static constexpr Field kFields[] = {
        {"BulletSpeed", Parse::Real},           {"BulletCountPreColumn", Parse::Whole},
        {"ShotMutBulletInterval", Parse::Real}, {"ColumnCountPerShotPort", Parse::Whole},
        {"ColumnDistance", Parse::Real},        {"ShotPortCount", Parse::Whole},
        {"AnglePerShotPort", Parse::Real}};
    const Field* field = nullptr;
    for (const Field& candidate : kFields)
        if (name == candidate.name) field = &candidate;
    // Returns before any parsing, which is why an unknown name logs nothing even when its value is
    // malformed.
    if (field == nullptr) return;

    if (field->parse == Parse::Whole) {
        const auto amount = ModelText::ParseInt(value);
        if (!amount) {
            engine::Log::Error(kWeaponValueError, m_id);
            return;
        }
        if (name == "BulletCountPreColumn") weaponInfo->AddBulletCountPreColumn(*amount);
        if (name == "ColumnCountPerShotPort") weaponInfo->AddColumnCountPerShotPort(*amount);
        if (name == "ShotPortCount") weaponInfo->AddShotPortCount(*amount);
        return;
    }
    const auto amount = ModelText::ParseFloat(value);
    if (!amount) {
        engine::Log::Error(kWeaponValueError, m_id);
        return;
    }
    if (name == "BulletSpeed") weaponInfo->AddBulletSpeed(*amount);
    if (name == "ShotMutBulletInterval") weaponInfo->AddShotMutBulletInterval(*amount);
    if (name == "ColumnDistance") weaponInfo->AddColumnDistance(*amount);
    if (name == "AnglePerShotPort") weaponInfo->AddAnglePerShotPort(*amount);
}

std::shared_ptr<IRoleSkill> SkillInfo::Clone(DeepCloneContext& context) const {
    // The copy constructor is protected, so make_shared could not reach it. The copy goes to the
    // context before the role is cloned, because the role owns its skills and cloning it can lead
    // back to this one.
    auto copy = context.Remember(this, std::shared_ptr<SkillInfo>(new SkillInfo(*this)));
    CloneRole(*copy, context);
    return copy;
}

void SkillInfo::CloneRole(SkillInfo& copy, DeepCloneContext& context) const {
    // The copy holds its role weakly too, so something else must keep the cloned role alive.
    copy.m_roleInfo = context.Copy(m_roleInfo.lock());
}
