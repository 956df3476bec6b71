// A monster's skill: a SkillInfo whose full application also runs the row's skill
// behaviours against the hero. While they run the monster's own abilities rest; once every
// behaviour this skill ever started is complete, the abilities resume.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/SkillBehavior.h"
#include "combat/SkillInfo.h"
#include "engine/core/Handle.h"

class BaseAbillityContainer;

class EnemySkillInfo : public SkillInfo {
public:
    EnemySkillInfo(std::string id, const std::shared_ptr<::RoleInfo>& roleInfo,
                   BaseAbillityContainer* selfAbillityContainer,
                   BaseAbillityContainer* targetAbillityContainer);

    void ApplySkillBehavior() override;
    void OnSkillBehaviorCompleted();
    void AllSkillStop() override;
    [[nodiscard]] std::shared_ptr<IRoleSkill> Clone(DeepCloneContext& context) const override;

    [[nodiscard]] const std::vector<std::unique_ptr<SkillBehavior>>& Behaviors() const {
        return _skillBehaviors;
    }

    engine::Handle<BaseAbillityContainer> SelfAbillityContainer;
    engine::Handle<BaseAbillityContainer> TargetAbillityContainer;

private:
    EnemySkillInfo(const EnemySkillInfo& other);
    [[nodiscard]] SkillBehavior* Reusable(const std::string& id) const;
    SkillBehavior* Make(const std::string& id);
    void StandByBehaviors();

    std::vector<std::unique_ptr<SkillBehavior>> _skillBehaviors;
};
