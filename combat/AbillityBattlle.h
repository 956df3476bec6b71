// An ability that holds attack skills (owned) and fires them when asked.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "combat/BaseAbillity.h"
#include "combat/BaseSkill.h"

namespace engine {
class Transform;
}

class AbillityBattlle : public BaseAbillity {
public:
    // Nothing when a skill with that id is held; else one from the skill pool.
    void AddSkill(int32_t skillId);
    // The first skill with that id (its Battle set to this ability), or none.
    BaseSkill* GetSkill(int32_t skillId);
    // The last skill with that id leaves the list and goes back to the skill pool.
    void RemoveSkill(int32_t skillId);
    void SetBattleTarget(engine::Transform* target);
    // Every skill back to its pool, last first.
    void Dispose() override;

    [[nodiscard]] const std::vector<std::unique_ptr<BaseSkill>>& skills() const { return _skillList; }

protected:
    std::vector<std::unique_ptr<BaseSkill>> _skillList;
};
