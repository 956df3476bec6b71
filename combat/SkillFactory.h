// The pool of skill objects by skill id (at most 10 idle per id).
#pragma once

#include <cstdint>
#include <memory>

#include "combat/BaseSkill.h"
#include "framework/BaseFactory.h"

class SkillFactory : public BaseFactory<SkillFactory, BaseSkill> {
public:
    // A reset and initialised skill of that id; none for an id without a skill class.
    std::unique_ptr<BaseSkill> GetSkill(int32_t skillId);

protected:
    std::unique_ptr<BaseSkill> Create(int type) override;
};
