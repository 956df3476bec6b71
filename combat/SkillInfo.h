// One row of the skill table applied to a fighter's role: a signed change of one
// attribute, of one volley number of its own weapon and of one volley number of every
// weapon of the opposing side. Every application adds the changes again.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/SkillTypes.h"
#include "model/IRoleSkill.h"

class RoleInfo;

class SkillInfo : public IRoleSkill {
public:
    static constexpr const char* kWeaponValueError = "技能id:{}改变的武器属性值填写格式错误";

    // For an empty id nothing but the id and role is set; a missing row logs and sets nothing.
    SkillInfo(std::string id, const std::shared_ptr<::RoleInfo>& roleInfo);

    void Apply(RoleAttributes* roleAttributes, WeaponInfo* weaponInfo, const WeaponInfoList* enemyWeaponInfos,
               bool isApplySkillBehavior) override;
    void ApplyChangeAttribute(RoleAttributes* roleAttributes) const;
    void ApplyChangeWeaponAttribute(WeaponInfo* weaponInfo) const;
    void ApplyChangeEnemyWeaponAttribute(const WeaponInfoList* enemyWeaponInfos) const;
    // Adds the parsed value to the named volley number; an unknown name changes nothing
    // silently, a value that does not parse changes nothing and logs.
    void ApplyWeaponAttribute(WeaponInfo* weaponInfo, const std::string& changeAttributeName,
                              const std::string& changeAttributeValue) const;

    virtual void ApplySkillBehavior() {}
    void AllSkillStop() override {}
    [[nodiscard]] std::shared_ptr<IRoleSkill> Clone(DeepCloneContext& context) const override;

    [[nodiscard]] const std::string& Id() const { return m_id; }
    // What the skill roll counts a chosen skill by.
    [[nodiscard]] std::string_view SkillId() const override { return m_id; }
    [[nodiscard]] Core::Skill::SkillType SkillType() const { return m_skillType; }
    [[nodiscard]] const std::string& ChangeAttributeName() const { return m_changeAttributeName; }
    [[nodiscard]] const std::string& ChangeAttributeValue() const { return m_changeAttributeValue; }
    [[nodiscard]] const std::string& ChangeWeaponAttrName() const { return m_changeWeaponAttrName; }
    [[nodiscard]] const std::string& ChangeWeaponAttrValue() const { return m_changeWeaponAttrValue; }
    [[nodiscard]] const std::string& ChangeEnemyWeaponAttrName() const { return m_changeEnemyWeaponAttrName; }
    [[nodiscard]] const std::string& ChangeEnemyWeaponAttrValue() const {
        return m_changeEnemyWeaponAttrValue;
    }
    [[nodiscard]] bool IsChangeEnemyWeaponAttr() const { return m_isChangeEnemyWeaponAttr; }
    [[nodiscard]] const std::vector<std::string>& SkillBehaviorIds() const { return m_skillBehaviorIds; }
    [[nodiscard]] std::shared_ptr<::RoleInfo> RoleInfo() const { return m_roleInfo.lock(); }

protected:
    SkillInfo(const SkillInfo&) = default;
    // Points a copy at the copy of this skill's role.
    void CloneRole(SkillInfo& copy, DeepCloneContext& context) const;

private:
    std::string m_id;
    Core::Skill::SkillType m_skillType = Core::Skill::SkillType::Player;
    std::string m_changeAttributeName;
    std::string m_changeAttributeValue;
    std::string m_changeWeaponAttrName;
    std::string m_changeWeaponAttrValue;
    std::string m_changeEnemyWeaponAttrName;
    std::string m_changeEnemyWeaponAttrValue;
    bool m_isChangeEnemyWeaponAttr = false;
    std::vector<std::string> m_skillBehaviorIds;
    std::weak_ptr<::RoleInfo> m_roleInfo;  // the role owns its skills
};
