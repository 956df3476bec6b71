// The monsters' walking runs: around a point on a circle about the hero (AIMoveRandom),
// and to or from the hero by the monster's attack distance, or back into the view when it
// left it sideways (AIMoveToTarget). A run lasts attackInterval seconds at first, then a
// random time in [1, attackInterval]; a stop test ends it on the tick it holds.
#pragma once

#include "combat/MonsterTaskBase.h"
#include "engine/anim/Animator.h"
#include "engine/bt/SharedVariable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/CharacterController.h"

class AIMoveRandom : public ActionBase {
public:
    float _attackTime = 0.0f;
    engine::SharedFloat _lockStateTime = 0.0f;
    float attackRange = 7.0f;
    float attackInterval = 3.0f;
    float playAttackTime = 0.7f;
    engine::Handle<engine::CharacterController> controller;
    engine::Handle<engine::GameObject> _sprite;
    engine::Handle<engine::Animator> _animator;
    bool _isActive = false;
    float angle = 0.0f;
    float speed = 2.0f;
    float radius = 6.0f;
    engine::Vector3 moveDir;
    engine::Vector3 playerPos;

protected:
    void OnAwake() override;
    engine::TaskStatus OnTick() override;
    void OnReset() override { _lockStateTime.Set(attackInterval); }

private:
    void Roam();
    MonsterTaskWorld::WalkParameters m_walkParameters;
};

class AIMoveToTarget : public ActionBase {
public:
    AIMoveType _moveType = AIMoveType::outScreen;
    float _attackTime = 0.0f;
    engine::SharedFloat _lockStateTime = 0.0f;
    engine::SharedFloat _nearRadius = 5.0f;
    engine::SharedFloat _farRadius = 5.0f;
    float attackRange = 7.0f;
    float attackInterval = 3.0f;
    float playAttackTime = 0.7f;
    engine::Handle<engine::CharacterController> controller;
    engine::Handle<engine::GameObject> _sprite;
    engine::Handle<engine::Animator> _animator;
    bool _isActive = false;
    float angle = 0.0f;
    float speed = 2.0f;
    float radius = 6.0f;
    engine::Vector3 moveDir;
    engine::Vector3 playerPos;

    static constexpr float kFarBelowView = 5.0f;  // farther below the view's bottom edge is brought up
    static constexpr float kBelowView = 2.0f;     // to this far below it

protected:
    void OnAwake() override;
    engine::TaskStatus OnTick() override;
    void OnReset() override { _lockStateTime.Set(attackInterval); }

private:
    void Approach();
    MonsterTaskWorld::WalkParameters m_walkParameters;
};
