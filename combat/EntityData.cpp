/*
 * Keeps an entity's hit points, its shield and the ratio of a counted skill consistent as callers
 * change them. Callers write MaxHP themselves and then report the change, and shield hits are paid
 * out of a pool whose end releases the shield object's handle. Init must come after MaxHP is set,
 * because it fills CurrentHP from it.
 */
#include "combat/EntityData.h"

#include <algorithm>

#include "combat/EntityBase.h"

namespace {

// Order matters: the constructor numbers the names by position, from "Exp" as 0 to
// "BodyHitParentAttack%" as 13.
constexpr const char* kAttributeNames[] = {
    "Exp",        "Gold",           "HPRecoverFixed",      "HPRecoverFixed%",     "HPRecover",
    "HPRecover%", "HPRecoverBase%", "AllSpeed%",           "BulletSpeed%",        "MaxLevel",
    "BabyArgs",   "Invincible",     "AttackParentAttack%", "BodyHitParentAttack%"};

}  // namespace

EntityData::EntityData() {
    int index = 0;
    for (const char* name : kAttributeNames) switchmap4.emplace(name, index++);
}

void EntityData::Init(EntityBase* entity, int32_t charId) {
    m_Entity = entity;
    CharID = charId;
    mDeadRecover = 1;
    CurrentHP = MaxHP;
    MaxLevel = 11;
    OnMoveEvent(false);
}

// The argument is ignored; the first call creates the record and later calls keep it with its
// state.
void EntityData::OnMoveEvent(bool) {
    if (!mStaticReduce) mStaticReduce = StaticAddData{.goodType = "DamageResist%"};
}

float EntityData::GetHPPercent() const {
    // Avoids dividing by zero while no maximum is set, and counts such an entity as full.
    if (MaxHP == 0) return 1.0f;
    return static_cast<float>(CurrentHP) / static_cast<float>(MaxHP);
}

// Call it after writing MaxHP, with the old maximum. Going from 100 to 150 lifts 40 current points
// to 90; going back to 100 leaves 90, while 120 would be cut to 100.
void EntityData::OnHPUpdate(int64_t beforemaxhp) {
    if (MaxHP <= 0) MaxHP = 1;
    if (MaxHP > beforemaxhp) {
        CurrentHP += MaxHP - beforemaxhp;
    } else {
        CurrentHP = std::min(CurrentHP, MaxHP);
    }
}

void EntityData::Modify_ThroughEnemy(int32_t count, float ratio) {
    mThroughEnemy += count;
    if (count < 0 && mThroughEnemy == 0) mThroughRatio = 1.0f;
    // Only the raise that lands on 1 sets the ratio: raises with 0.5 and then 0.8 keep 0.5 until
    // the count is back at 0.
    if (count > 0 && mThroughEnemy == 1) mThroughRatio = ratio;
}

void EntityData::RemoveBabyAttribute(const std::string& attribute) {
    const auto found = std::find(mBabyAttributes.begin(), mBabyAttributes.end(), attribute);
    if (found != mBabyAttributes.end()) mBabyAttributes.erase(found);
}

bool EntityData::GetCanShieldCount() {
    if (Shield_CurrentCount <= 0) return false;
    --Shield_CurrentCount;
    return true;
}

void EntityData::UpdateShieldValueChange(int64_t change) {
    Shield_CurrentHitValue += change;
    OnShieldObjUpdate();
}

// With 50 left, a hit of 30 returns 30 and leaves 20; the next 30 returns 20 and empties the pool.
int64_t EntityData::GetShieldHitValue(int64_t value) {
    if (Shield_CurrentHitValue <= 0) return 0;
    if (Shield_CurrentHitValue >= value) {
        Shield_CurrentHitValue -= value;
        OnShieldObjUpdate();
        return value;
    }
    const int64_t taken = Shield_CurrentHitValue;
    Shield_CurrentHitValue = 0;
    OnShieldObjUpdate();
    return taken;
}

void EntityData::OnShieldObjUpdate() {
    if (Shield_CurrentHitValue == 0 && mShieldObj) mShieldObj = nullptr;
}

float EntityData::GetAttack(float) const {
    const float base = 0.0f;  // no attack of its own in this layer
    // The factor grows as hit points fall, but the zero base makes every result 0.
    return base * (1.0f + mHP2AttackRatio * (1.0f - GetHPPercent()));
}

void EntityData::StaticAddData::Update(EntityBase*, int move, int64_t newValue) {
    if (newValue != value) {
        bAdded = false;
        value = newValue;
    }
    bAdded = move != 1;
}

void EntityData::MoveAddData::Update(EntityBase*, int move, int64_t newValue) {
    if (newValue != value) {
        bAdded = false;
        value = newValue;
    }
    bAdded = move != 0;
}
