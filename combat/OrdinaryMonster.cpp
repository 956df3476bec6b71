/*
 * Runs an enemy from the pool through its fight and back. A trigger contact with a hero bullet
 * leads to the hit rule, which lowers the health in the shared role attributes, shows the result
 * and, at 0, starts the death. Death sets the state that makes later hits stop early and starts a
 * timer; the timer's end hands the object back to the pool. Reset must run before the next use,
 * since it brings back the walk animation and the health bar.
 */
#include "combat/OrdinaryMonster.h"

#include <charconv>
#include <string>

#include "combat/BaseBullet.h"
#include "combat/BossAnimation.h"
#include "combat/CombatHooks.h"
#include "combat/MonsterHooks.h"
#include "engine/bt/BehaviourTreeComponent.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "framework/EffectPool.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/PoolManager.h"
#include "framework/StateConfig.h"
#include "framework/TagConfig.h"
#include "framework/audio/AudioUtils.h"
#include "model/MonsterRoleInfo.h"

using namespace engine;

namespace {

constexpr std::string_view kDeathSound = "effect_dead";

// A boss's role id is its boss id; one that is not a whole number names no boss.
bool ParseBossId(const std::string& text, int32_t& out) {
    // The whole text must be used up: "12" gives 12, while "12a" stops at the "a" and is refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}  // namespace

void OrdinaryMonster::Awake() {
    BaseAbillityContainer::Awake();
    point_Attacked = GetTransform()->Find(kAttackedPoint);
}

std::shared_ptr<::RoleInfo> OrdinaryMonster::CreateRoleInfo(const std::string& roleId) {
    if (roleId.empty()) return nullptr;
    return MonsterRoleInfo::Create(roleId);
}

bool OrdinaryMonster::IsBoss() const {
    return RoleInfo != nullptr && RoleInfo->RoleType == static_cast<int32_t>(ROLEINFO_TYPE::BOSS);
}

bool OrdinaryMonster::MayInstantKill(int32_t hpBefore, int32_t maxHp) {
    // A role without hit points to divide by has nothing to roll for.
    if (maxHp <= 0) return false;
    // Whole-number division drops the fraction, so 709 of 1000 counts as 70 and fails, while 710
    // gives 71 and passes. The 64-bit product keeps large health values from overflowing.
    return static_cast<int64_t>(hpBefore) * 100 / maxHp > kInstantKillAbovePercent;
}

void OrdinaryMonster::Reset() {
    if (Animator* anim = animator()) {
        anim->SetInteger("state", StateConfig::STATE_WALK);
        anim->SetInteger("direction", 1);
        anim->CrossFade(kWalkState, 0.0f);
    }
    BaseAbillityContainer::Reset();
    InitItemBlood();
    // A boss comes on with its entrance each time it is handed out.
    if (IsBoss())
        if (auto* entrance = GetGameObject()->GetComponentInChildren<BossAnimation>(true))
            entrance->PlayEntrance();
}

void OrdinaryMonster::OnTriggerEnter(Collider& other) {
    GameObject* touched = other.GetGameObject();
    if (!touched->CompareTag(TagConfig::TAG_PLAYER_BULLET)) return;
    // A dying monster is still on the map until its timer ends; bullets pass through it without
    // being used up.
    if (GetState() == StateConfig::STATE_DEATH) return;
    if (auto* bullet = touched->GetComponent<BaseBullet>()) OnHitByBullet(*bullet);
}

void OrdinaryMonster::OnHitByBullet(BaseBullet& bullet) {
    if (GetState() == StateConfig::STATE_DEATH || RoleInfo == nullptr || RoleInfo->RoleAttributes == nullptr)
        return;
    // Everything needed from the bullet is copied before Dispose, after which its fields must not
    // be relied on.
    const int32_t harm = bullet.harm;
    const bool isCrit = bullet.IsCret;
    const Vector3 flight = BaseBullet::SafeNormalise(bullet.direction);
    bullet.Dispose();

    RoleAttributes& attributes = *RoleInfo->RoleAttributes;
    // Harm 30 against Defense 12 takes 18; harm 5 takes 0, so a strong defence never turns a hit
    // into a heal.
    int32_t damage = std::max(0, harm - attributes.Defense);
    const bool boss = IsBoss();
    bool headshot = false;
    // The test uses the health before this hit, and the random roll is made only for a monster
    // that passes it.
    if (!boss && MayInstantKill(attributes.Hp, attributes.MaxHp) && MonsterHooks::Current().IsKillRate()) {
        damage = attributes.Hp;
        headshot = true;
    }
    attributes.AddHp(-damage);
    if (boss)
        EventManager::Instance().InvokeEvent(EventConfig::EVENT_GAME_BossBlood, RoleInfo->RoleAttributes);

    CombatHooks& hooks = CombatHooks::Current();
    hooks.SpawnItemDamage(GetItemDamageName(headshot || isCrit), GetTransform(),
                          headshot ? std::string(kHeadshot) : std::to_string(-damage), kNumberLife);
    if (Component* bar = GetItemBlood())
        hooks.ShowItemBlood(bar, static_cast<float>(attributes.Hp), static_cast<float>(attributes.MaxHp));
    const Transform* hitPoint = point_Attacked.Get() != nullptr ? point_Attacked.Get() : GetTransform();
    EffectPool<Transform>::Instance().DoSpawn(kHitEffect, hitPoint->GetPosition(), kNumberLife);

    const bool died = attributes.Hp <= 0;
    if (died) Die();
    if (!boss) {
        Transform* self = GetTransform();
        // The push comes after Die, so the drops were placed where the monster stood when it was
        // hit.
        self->SetPosition(self->GetPosition() + flight * (died ? kDeathKnockBack : kKnockBack));
    }
}

void OrdinaryMonster::Die() {
    SetState(StateConfig::STATE_DEATH);
    AudioUtils::Instance()->PlayEffect(kDeathSound);
    Invoke("DisposeAfterDeath", kDisposeDelay);
    // The bar goes to the pool now and the handle is cleared, so the later Dispose cannot switch
    // off a bar that another monster has taken meanwhile.
    if (Component* bar = itemBlood.Get()) PoolManager::Instance()->AddPool(bar->GetGameObject());
    itemBlood = nullptr;
    if (Animator* anim = animator()) anim->SetInteger("state", StateConfig::STATE_DEATH);
    if (auto* tree = GetComponent<BehaviourTreeComponent>(); tree != nullptr && tree->IsEnabled())
        tree->SetEnabled(false);

    const Vector3 position = GetTransform()->GetPosition();
    MonsterHooks& hooks = MonsterHooks::Current();
    if (IsBoss()) {
        int32_t bossId = 0;
        if (ParseBossId(RoleInfo->Id, bossId)) {
            hooks.KillBoss(position, bossId);
        } else {
            Log::Error("boss role id \"{}\" is not a number: no boss reward", RoleInfo->Id);
        }
    } else {
        hooks.KillMonsterDropGoods(position);
    }
    RoleInfo->AllSkillsStop();
}

void OrdinaryMonster::DisposeAfterDeath() {
    Dispose();
}

void OrdinaryMonster::Dispose() {
    // A monster removed before its timer ends must not be disposed a second time after the pool
    // has handed it out again.
    CancelInvoke("DisposeAfterDeath");
    BaseAbillityContainer::Dispose();
    MonsterHooks::Current().RemoveEnemy(this);
    GameObject* self = GetGameObject();
    if (self->IsActiveInHierarchy()) self->SetActive(false);
    if (Component* bar = itemBlood.Get()) bar->GetGameObject()->SetActive(false);
    PoolManager::Instance()->AddPool(self);
    if (Animator* anim = animator()) anim->SetInteger("state", StateConfig::STATE_WALK);
}
