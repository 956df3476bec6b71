/*
 * Runs a simple monster from spawn to pool. Reset brings a pooled object back to walking, Update
 * moves it towards the hero, and OnTriggerEnter turns a live hero bullet into a TakeHit. When the
 * hit points run out, Die reports the drops and schedules Dispose, which takes the monster off
 * SpriteManager's list and returns the object. The death state gates walking and hits, so a dying
 * monster does neither.
 */
#include "combat/StandInMonster.h"

#include "combat/BaseBullet.h"
#include "combat/Player.h"
#include "combat/SpriteManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "framework/DataManager.h"
#include "framework/PoolManager.h"
#include "framework/StateConfig.h"
#include "framework/TagConfig.h"
#include "model/DropManager.h"
#include "model/MonsterRoleInfo.h"

using namespace engine;

std::shared_ptr<::RoleInfo> StandInMonster::CreateRoleInfo(const std::string& roleId) {
    if (roleId.empty()) return nullptr;
    return MonsterRoleInfo::Create(roleId);
}

void StandInMonster::Reset() {
    BaseAbillityContainer::Reset();
    // The object is reused, and a disposal still pending from its last life would send the new
    // monster back to the pool.
    CancelInvoke("DisposeAfterDeath");
    GameObject* self = GetGameObject();
    if (!self->IsActiveSelf()) self->SetActive(true);
    SetState(StateConfig::STATE_WALK);
}

void StandInMonster::Dispose() {
    // RemoveAllEnemy can dispose a monster during its death delay; without this the timer would
    // dispose it a second time.
    CancelInvoke("DisposeAfterDeath");
    SpriteManager::Instance()->RemoveEnemy(this);
    BaseAbillityContainer::Dispose();
    PoolManager::Instance()->AddPool(GetGameObject());
}

void StandInMonster::Update() {
    BaseAbillityContainer::Update();
    if (GetState() == StateConfig::STATE_DEATH || !RoleInfo || !RoleInfo->RoleAttributes) return;
    const Player* hero = Player::Instance();
    if (hero == nullptr || !hero->GetGameObject()->IsActiveInHierarchy()) return;
    Transform* self = GetTransform();
    Vector3 toHero = hero->GetTransform()->GetPosition() - self->GetPosition();
    toHero.y = 0.0f;
    const float distance = toHero.Magnitude();
    if (distance <= kStopDistance) return;
    // The step is capped at the distance left, so a fast monster or a long frame cannot overshoot.
    // At distance 1.25 at most 0.05 is walked, ending at 1.2. The division is sound because
    // distance is above kStopDistance here.
    const float step =
        std::min(distance - kStopDistance, RoleInfo->RoleAttributes->MoveSpeed * Time::DeltaTime());
    self->SetPosition(self->GetPosition() + toHero * (step / distance));
}

void StandInMonster::OnTriggerEnter(Collider& other) {
    GameObject* touched = other.GetGameObject();
    if (GetState() == StateConfig::STATE_DEATH || touched->GetTag() != TagConfig::TAG_PLAYER_BULLET) return;
    BaseBullet* bullet = touched->GetComponent<BaseBullet>();
    if (bullet == nullptr || !bullet->_isAction) return;
    // Read before Dispose, after which the bullet's fields can no longer be relied on.
    const int32_t harm = bullet->harm;
    bullet->Dispose();
    TakeHit(harm);
}

void StandInMonster::TakeHit(int32_t harm) {
    if (GetState() == StateConfig::STATE_DEATH || !RoleInfo || !RoleInfo->RoleAttributes) return;
    RoleAttributes& attributes = *RoleInfo->RoleAttributes;
    // Defense absorbs harm but never heals: harm 10 against defense 4 takes 6, harm 3 against 4
    // takes 0.
    attributes.AddHp(-std::max(0, harm - attributes.Defense));
    if (attributes.Hp <= 0) Die();
}

void StandInMonster::Die() {
    // Set first, since TakeHit refuses hits in this state and so a monster dies, and drops, only
    // once per life.
    SetState(StateConfig::STATE_DEATH);
    const Vector3 at = GetTransform()->GetPosition();
    if (const auto& drops = DataManager::Instance().DropManager) {
        if (RoleInfo->RoleType == static_cast<int32_t>(ROLEINFO_TYPE::BOSS)) {
            // std::stoi throws on an id that does not start with a number, so boss role ids must
            // be numeric.
            drops->KillBoss(at, std::stoi(RoleInfo->Id));
        } else {
            drops->KillMonsterDropGoods(at);
        }
    }
    // Looked up by name, so the string must match the method registered in the header and the
    // CancelInvoke calls.
    Invoke("DisposeAfterDeath", kDisposeDelay);
}
