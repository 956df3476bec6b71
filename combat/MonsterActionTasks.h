// The monsters' acting tasks: applying one of the role's skills in full, behaviours
// included (ApplyMonsterSkill), and a volley at the hero after the role's FireDelay
// (Attack). Every tick that reaches Attack fires one volley; the tree sets the pace.
#pragma once

#include <memory>
#include <vector>

#include "combat/BaseSkill.h"
#include "combat/MonsterTaskBase.h"
#include "engine/anim/Animator.h"
#include "engine/bt/SharedVariable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

class ApplyMonsterSkill : public ActionBase {
public:
    engine::SharedInt skillIndex = 0;

protected:
    engine::TaskStatus OnTick() override;
};

class Attack : public ActionBase {
public:
    float _attackTime = 0.0f;
    float _lockStateTime = 0.0f;
    float attackRange = 7.0f;
    float attackInterval = 3.0f;
    float playAttackTime = 0.7f;
    engine::Handle<engine::Transform> point_Fire;
    engine::SharedInt BulletType = 0;
    engine::Handle<engine::Transform> _shotPortTrans;
    engine::Handle<engine::GameObject> _playerTransform;
    engine::Handle<engine::Transform> _owerTransform;
    engine::Handle<engine::GameObject> _sprite;
    engine::Handle<engine::Animator> _animator;

    ~Attack() override;
    [[nodiscard]] static int GetSkillId() { return 2; }
    // Volleys waiting for their FireDelay.
    [[nodiscard]] size_t PendingShots() const { return m_pending.size(); }

protected:
    void OnAwake() override;
    engine::TaskStatus OnTick() override;
    void OnReset() override;

private:
    // A volley's skill is taken from the pool when it fires, not when it is asked for:
    // a hundred monsters each waiting out their FireDelay would otherwise hold more skills
    // than the pool keeps, and the surplus would be made and freed again every frame.
    struct PendingShot {
        float wait = 0.0f;
    };
    // The shot routine's wait, stepped by the monster's per-frame hook list.
    void StepShots();
    void Hook(bool on);

    std::vector<PendingShot> m_pending;
    engine::Handle<BaseAbillityContainer> m_hookedOn;
};
