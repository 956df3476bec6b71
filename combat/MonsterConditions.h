// The monsters' tests of the hero: within reach and on screen (AI, WithinDistance), far
// enough to leave the attack (AIOut), and the attack lock that always lets through
// (AIAttack).
#pragma once

#include "combat/MonsterTaskBase.h"
#include "engine/anim/Animator.h"
#include "engine/bt/ConditionalTask.h"
#include "engine/bt/SharedVariable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// Success when the hero is within attackRange and the monster on screen, else Failure.
class AI : public engine::ConditionalTask {
public:
    float _attackTime = 0.0f;
    float _lockStateTime = 0.0f;
    float attackRange = 7.0f;
    float attackInterval = 3.0f;
    float playAttackTime = 0.7f;
    engine::Handle<engine::GameObject> _sprite;
    engine::Handle<engine::Animator> _animator;
    float angle = 0.0f;
    float speed = 2.0f;
    float radius = 6.0f;

protected:
    void OnAwake() override { _attackTime = attackInterval; }
    engine::TaskStatus OnTick() override;
};

// Running while the hero is within attackRange; farther: Success on screen, else Running.
class AIOut : public engine::ConditionalTask {
public:
    float _attackTime = 0.0f;
    float _lockStateTime = 0.0f;
    float attackRange = 7.0f;
    float attackInterval = 3.0f;
    float playAttackTime = 0.7f;
    engine::Handle<engine::GameObject> _sprite;
    engine::Handle<engine::Animator> _animator;

protected:
    void OnAwake() override { _attackTime = attackInterval; }
    engine::TaskStatus OnTick() override;
};

// Failure beyond the monster's AttackDistance; within it Success on screen, else Failure.
class WithinDistance : public ConditionalBase {
public:
    engine::SharedFloat magnitude = 5.0f;
    float _attackTime = 0.0f;
    float _lockStateTime = 0.0f;
    float attackRange = 7.0f;
    float attackInterval = 3.0f;
    float playAttackTime = 0.7f;

protected:
    engine::TaskStatus OnTick() override;
};

// Counts its lock down and succeeds on every tick.
class AIAttack : public ConditionalBase {
public:
    float _lockStateTime = 0.0f;
    float playAttackTime = 0.7f;

protected:
    void OnAwake() override;
    engine::TaskStatus OnTick() override;
};
