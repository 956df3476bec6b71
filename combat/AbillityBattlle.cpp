/*
 * Keeps the skills of a battle ability in a list, taking them from SkillFactory by id and giving
 * them back through BaseSkill::DisposeOwned. The list owns the skills, so a pointer from GetSkill
 * must not be kept past the skill's removal.
 */
#include "combat/AbillityBattlle.h"

#include "combat/BaseAbillityContainer.h"
#include "combat/SkillFactory.h"

void AbillityBattlle::AddSkill(int32_t skillId) {
    for (const auto& skill : _skillList)
        if (skill->skillId() == skillId) return;
    // When the factory has no skill to give, the list stays as it was.
    if (std::unique_ptr<BaseSkill> skill = SkillFactory::Instance().GetSkill(skillId))
        _skillList.push_back(std::move(skill));
}

BaseSkill* AbillityBattlle::GetSkill(int32_t skillId) {
    for (const auto& skill : _skillList) {
        if (skill->skillId() == skillId) {
            // The owner is set at each lookup, not when the skill is added.
            skill->SetOwner(this);
            return skill.get();
        }
    }
    return nullptr;
}

void AbillityBattlle::RemoveSkill(int32_t skillId) {
    for (auto it = _skillList.rbegin(); it != _skillList.rend(); ++it) {
        if ((*it)->skillId() == skillId) {
            std::unique_ptr<BaseSkill> removed = std::move(*it);
            // A reverse iterator's base() lies one element further on, so stepping once first
            // makes it name the matched element.
            _skillList.erase(std::next(it).base());
            BaseSkill::DisposeOwned(std::move(removed));
            return;
        }
    }
}

void AbillityBattlle::SetBattleTarget(engine::Transform* target) {
    BaseAbillityContainer* owner = _owner();
    if (owner != nullptr && owner->RoleInfo && owner->RoleInfo->WeaponInfo)
        owner->RoleInfo->WeaponInfo->SetBattleTargetTransform(target);
}

void AbillityBattlle::Dispose() {
    while (!_skillList.empty()) {
        std::unique_ptr<BaseSkill> last = std::move(_skillList.back());
        _skillList.pop_back();
        BaseSkill::DisposeOwned(std::move(last));
    }
    BaseAbillity::Dispose();
}
