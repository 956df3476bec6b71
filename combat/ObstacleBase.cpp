/*
 * Counts hits on an obstacle and swaps it for an effect and a sound when its points run out.
 */
#include "combat/ObstacleBase.h"

#include "combat/MonsterHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/EffectPool.h"
#include "framework/audio/AudioUtils.h"

void ObstacleBase::ApplyDamage(int32_t mDamage) {
    (void)mDamage;
    // With HP 3 the third hit breaks it; one starting at 0 breaks on the first.
    if (HP > 0) --HP;
    if (HP > 0) return;
    const std::string& effect = MonsterHooks::Current().IsNightMap() ? effectNightName : effectName;
    EffectPool<engine::Transform>::Instance().DoSpawn(effect, GetTransform()->GetPosition(), kEffectLife);
    GetGameObject()->SetActive(false);
    AudioUtils::Instance()->PlayEffect("effect_mutong");
}
