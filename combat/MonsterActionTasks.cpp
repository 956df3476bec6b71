/*
 * Turns a monster's attack decisions into skills: ApplyMonsterSkill applies one on the spot, while
 * Attack only queues a volley and reports Success without waiting for it. The wait runs outside
 * the tree: Hook puts StepShots on the monster's update list, and StepShots counts the queued
 * volleys down by frame time and fires those that are due. It unhooks itself once the queue is
 * empty, and the next tick hooks it again. OnReset drops queue and hook together; the destructor
 * takes the hook off so that the list keeps no call into a destroyed task.
 */
#include "combat/MonsterActionTasks.h"

#include "combat/SkillConfig.h"
#include "combat/SkillFactory.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/StateConfig.h"
#include "model/RoleInfo.h"
#include "model/WeaponInfo.h"

using namespace engine;

namespace {
constexpr size_t kPendingReserve = 4;
}  // namespace

TaskStatus ApplyMonsterSkill::OnTick() {
    (void)ActionBase::OnTick();
    BaseAbillityContainer* self = Abillity.Get();
    if (self == nullptr || self->RoleInfo == nullptr) return TaskStatus::Success;
    ::RoleInfo& role = *self->RoleInfo;
    const int index = skillIndex.Get();
    // With 3 skills, 0 to 2 pass, while 3 and -1 log a warning and give Failure; a monster without
    // role data has already left with Success.
    if (index < 0 || static_cast<size_t>(index) >= role.skillInfoList.size()) {
        Log::Warning("ApplyMonsterSkill on '{}': skill index {} is outside its {} skills",
                     GetGameObject()->GetName(), index, role.skillInfoList.size());
        return TaskStatus::Failure;
    }
    role.ApplySkillOnBattle(role.skillInfoList[static_cast<size_t>(index)], role.enemyWeaponInfos);
    return TaskStatus::Success;
}

Attack::~Attack() {
    Hook(false);
}

void Attack::OnAwake() {
    ActionBase::OnAwake();
    m_pending.reserve(kPendingReserve);
    if (Transform* own = GetTransform()) {
        if (Transform* sprite = own->Find(BaseAbillityContainer::kSpriteChild)) {
            _sprite = sprite->GetGameObject();
            _animator = sprite->GetGameObject()->GetComponent<Animator>();
        }
        point_Fire = own->Find("point_Fire");
    }
    if (BaseAbillityContainer* hero = MonsterTaskWorld::Hero()) _playerTransform = hero->GetGameObject();
}

TaskStatus Attack::OnTick() {
    _attackTime -= DeltaTime();
    BaseAbillityContainer* hero = MonsterTaskWorld::Hero();
    if (hero == nullptr) return TaskStatus::Success;
    _playerTransform = hero->GetGameObject();
    Transform* own = GetTransform();
    const Vector3 heroAt = hero->GetTransform()->GetPosition();
    // A monster standing exactly on the hero has no direction to turn to and keeps its facing.
    if ((heroAt - own->GetPosition()).SqrMagnitude() > 0.0f) own->LookAt(heroAt);

    if (Abillity.Get() == nullptr) Abillity = GetComponent<BaseAbillityContainer>();
    BaseAbillityContainer* self = Abillity.Get();
    if (self == nullptr || self->RoleInfo == nullptr) return TaskStatus::Success;
    if (self->RoleInfo->WeaponInfo)
        self->RoleInfo->WeaponInfo->SetBattleTargetTransform(hero->GetTransform());
    _attackTime = attackInterval;
    _lockStateTime = playAttackTime;

    if (Animator* animator = _animator.Get()) {
        // A death state is not overwritten by the fight state; the attack parameter is set in
        // either case.
        if (animator->GetInteger("state") != StateConfig::STATE_DEATH)
            animator->SetInteger("state", StateConfig::STATE_FIGHT);
        animator->SetInteger("attack", 1);
    }
    // The delay is copied here, so a later change of FireDelay leaves this volley's wait alone.
    // Several volleys can wait at once, each with its own countdown.
    m_pending.push_back(PendingShot{self->RoleInfo->FireDelay});
    Hook(true);
    return TaskStatus::Success;
}

void Attack::OnReset() {
    // Volleys of an earlier life are not fired in this one.
    m_pending.clear();
    Hook(false);
}

void Attack::Hook(bool on) {
    BaseAbillityContainer* holder = m_hookedOn.Get();
    if (on) {
        BaseAbillityContainer* self = Abillity.Get();
        // After a change of monster the old one's list must let go first, because the handle to it
        // is overwritten below.
        if (holder != nullptr && holder != self) holder->RemoveUpdateList({this, &Attack::StepShots});
        // Added again every time: a disposed monster's hook list was cleared meanwhile.
        if (self != nullptr) self->AddUpdateList({this, &Attack::StepShots});
        m_hookedOn = self;
    } else {
        if (holder != nullptr) holder->RemoveUpdateList({this, &Attack::StepShots});
        m_hookedOn = nullptr;
    }
}

void Attack::StepShots() {
    const float delta = Time::DeltaTime();
    BaseAbillityContainer* self = Abillity.Get();
    // The index moves on only past a volley that stays; after an erase the next one has slid into
    // the same place.
    for (size_t i = 0; i < m_pending.size();) {
        PendingShot& shot = m_pending[i];
        shot.wait -= delta;
        if (shot.wait > 0.0f) {
            ++i;
            continue;
        }
        // Taken out before the tests below, so a volley they drop is gone as well and not tried
        // again next frame. The reference `shot` must not be used from here on.
        m_pending.erase(m_pending.begin() + static_cast<std::ptrdiff_t>(i));
        // A monster that died during the wait fires nothing, nor one that drifted out of
        // sight meanwhile (knocked back, left behind by the scrolling view): the player
        // would be shot by something he cannot see.
        if (self == nullptr || self->GetState() == StateConfig::STATE_DEATH) continue;
        if (!MonsterTaskWorld::OnScreen(self->GetTransform()->GetPosition())) continue;
        std::unique_ptr<BaseSkill> skill = SkillFactory::Instance().GetSkill(SkillConfig::Enemy_Attack);
        if (skill == nullptr) continue;
        skill->SetOwner(self);
        skill->Action();
        BaseSkill::DisposeOwned(std::move(skill));
    }
    if (m_pending.empty()) Hook(false);
}
