/*
 * Runs a monster's attack cycle from hooks on its owner. Action looks up the transforms and
 * registers OnUpdate and OnStateChanged; each frame OnUpdate either starts an attack or asks for
 * walking, and state changes are passed on to the animator. An attack starts FireAfterWait, which
 * fires the skill after a delay. The Enemy_Attack skill must have been added, for instance through
 * SetData, or the monster never attacks.
 */
#include "combat/AbillityEnemyBattle.h"

#include "combat/AbillityConfig.h"
#include "combat/BaseAbillityContainer.h"
#include "combat/CombatHooks.h"
#include "combat/Player.h"
#include "combat/SkillConfig.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

void AbillityEnemyBattle::Init() {
    _type = AbillityConfig::ABILLITY_ENEMY_BATTLE;
}

// The shot port and the hero are looked up once here, so a weapon or hero that changes later is
// picked up only by another Action.
void AbillityEnemyBattle::Action() {
    BaseAbillityContainer* owner = _owner();
    if (owner == nullptr) return;
    if (owner->RoleInfo && owner->RoleInfo->WeaponInfo)
        _shotPortTrans = owner->RoleInfo->WeaponInfo->GetShotPortTransform();
    Player* hero = Player::Instance();
    _playerTransform = hero != nullptr ? hero->GetTransform() : nullptr;
    _owerTransform = owner->GetTransform();
    owner->AddUpdateList(AbillityConfig::AbillityUpdate(this, &AbillityEnemyBattle::OnUpdate));
    owner->AddStateChangedCheck(StateConfig::StateChanged(this, &AbillityEnemyBattle::OnStateChanged));
    if (Animator* animator = owner->animator()) animator->SetInteger("attack", 1);
}

void AbillityEnemyBattle::OnStateChanged(int32_t state) {
    if (BaseAbillityContainer* owner = _owner())
        if (Animator* animator = owner->animator()) animator->SetInteger("state", state);
}

void AbillityEnemyBattle::OnUpdate() {
    BaseAbillityContainer* owner = _owner();
    if (owner == nullptr || owner->GetState() == StateConfig::STATE_DEATH) return;
    const float delta = Time::DeltaTime();
    // Runs on below zero while no attack starts; from its initial 0 the first attack needs no
    // wait.
    _attackTime -= delta;
    Transform* self = _owerTransform.Get() != nullptr ? _owerTransform.Get() : owner->GetTransform();
    Transform* hero = _playerTransform.Get();
    Transform* start = _shotPortTrans.Get() != nullptr ? _shotPortTrans.Get() : self;
    if (hero != nullptr) {
        // Reach is measured from the shot port, or from the body when there is none, and includes
        // the height difference.
        const Vector3 toHero = hero->GetPosition() - start->GetPosition();
        if (owner->GetState() == StateConfig::STATE_FIGHT) {
            // The hero's place at the monster's own height, so that it turns without tilting up or
            // down.
            const Vector3 flat{hero->GetPosition().x, self->GetPosition().y, hero->GetPosition().z};
            self->LookAt(flat);
        }
        const auto* attributes = owner->RoleInfo ? owner->RoleInfo->RoleAttributes.get() : nullptr;
        const float reach = attributes != nullptr ? attributes->AttackDistance : 0.0f;
        if (toHero.Magnitude() <= reach && _attackTime <= 0.0f &&
            CombatHooks::Current().IsOnScreen(self->GetPosition()) &&
            GetSkill(SkillConfig::Enemy_Attack) != nullptr) {
            SetBattleTarget(hero);
            // AttackSpeed is used as seconds between attacks: with 2, the next one can start two
            // seconds later at the earliest.
            _attackTime = attributes->AttackSpeed;
            owner->SetState(StateConfig::STATE_FIGHT);
            // The 0.7 s lock outlasts the 0.5 s wait for the shot, so the shot falls inside it.
            _lockStateTime = playAttackTime;
            owner->SetLockState(true);
            owner->StartCoroutine(FireAfterWait(this, Handle<BaseAbillityContainer>(owner)));
        } else {
            // Asked for on every frame that starts no attack, even between two attacks in reach;
            // the lock is there to hold the fight state meanwhile.
            owner->SetState(StateConfig::STATE_WALK);
        }
    }
    _lockStateTime -= delta;
    if (_lockStateTime <= 0.0f) owner->SetLockState(false);
}

Coroutine AbillityEnemyBattle::FireAfterWait(AbillityEnemyBattle* self, Handle<BaseAbillityContainer> owner) {
    co_await WaitForSeconds{kFireWait};
    // The routine ends with its owner's object, which holds the ability until then.
    if (owner.Get() == nullptr) co_return;
    // Looked up again, since the skill may have been removed during the wait.
    if (BaseSkill* skill = self->GetSkill(SkillConfig::Enemy_Attack)) skill->Action();
}

// The callbacks are rebuilt from the same target and method, which is how the owner's lists find
// the entries to remove.
void AbillityEnemyBattle::Reset() {
    if (BaseAbillityContainer* owner = _owner()) {
        owner->RemoveUpdateList(AbillityConfig::AbillityUpdate(this, &AbillityEnemyBattle::OnUpdate));
        owner->RemoveStateChangedCheck(StateConfig::StateChanged(this, &AbillityEnemyBattle::OnStateChanged));
        owner->SetLockState(false);
    }
}

void AbillityEnemyBattle::SetData(const std::any& data) {
    // The pointer form of any_cast gives null for another type instead of throwing, so other data
    // is ignored.
    const auto* skillData = std::any_cast<SkillData>(&data);
    if (skillData == nullptr) return;
    if (skillData->actionType == SkillConfig::ACTION_TYPE_ADDSKILL) AddSkill(skillData->skillId);
    if (skillData->actionType == SkillConfig::ACTION_TYPE_REMOVESKILL) RemoveSkill(skillData->skillId);
}
