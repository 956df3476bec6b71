// A monster's battle ability: while the hero is within reach and the monster on screen,
// it aims, locks the fight state for the attack animation and fires the monster attack
// half a second later; otherwise the monster walks.
#pragma once

#include <any>
#include <cstdint>

#include "combat/AbillityBattlle.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

class AbillityEnemyBattle : public AbillityBattlle {
public:
    static constexpr float kFireWait = 0.5f;  // seconds from the aim to the shot

    void Init() override;
    void Action() override;
    // Removes its hook and state callback and clears the lock.
    void Reset() override;
    // SkillData: action 1 adds the skill, action 2 removes it.
    void SetData(const std::any& data) override;
    // Back to the pool; the skill list stays with the object.
    void Dispose() override {}

    float _attackTime = 0.0f;
    float _lockStateTime = 0.0f;
    float playAttackTime = 0.7f;
    engine::Handle<engine::Transform> _shotPortTrans;
    engine::Handle<engine::Transform> _playerTransform;
    engine::Handle<engine::Transform> _owerTransform;

private:
    void OnUpdate();
    void OnStateChanged(int32_t state);
    static engine::Coroutine FireAfterWait(AbillityEnemyBattle* self,
                                           engine::Handle<BaseAbillityContainer> owner);
};
