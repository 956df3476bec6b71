// The two attack skills and their factory.
#include "combat/BaseBullet.h"
#include "combat/SkillConfig.h"
#include "combat/SkillEnemyAttack.h"
#include "combat/SkillFactory.h"
#include "combat/SkillNormalAttack.h"
#include "engine/core/Transform.h"
#include "framework/EffectPool.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/TagConfig.h"

void SkillNormalAttack::Init() {
    _skillId = SkillConfig::NORMAL_ATTACK;
}

// Bullets go out first, then the position-change event is raised, and last the shot effect is
// spawned at the shot port for kShotEffectLife.
void SkillNormalAttack::Action() {
    ApplyBullets();
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_ENEMY_CHANGE_POSITION);
    EffectPool<engine::Transform>::Instance().DoSpawn(kShotEffect, GetShotPortSrcPos(), kShotEffectLife);
}

std::string_view SkillNormalAttack::BulletTag() const {
    return TagConfig::TAG_PLAYER_BULLET;
}

// The tag is taken from BulletTag, so a changed tag needs an edit in that one method.
void SkillNormalAttack::SetBulletAttribute(BaseBullet& bullet) {
    TagBullet(bullet, BulletTag());
}

void SkillEnemyAttack::Init() {
    _skillId = SkillConfig::Enemy_Attack;
}

std::string_view SkillEnemyAttack::BulletTag() const {
    return TagConfig::TAG_ENEMY_BULLET;
}

void SkillEnemyAttack::SetBulletAttribute(BaseBullet& bullet) {
    TagBullet(bullet, BulletTag());
}

// Maps a skill id to a new object owned by the caller; an id outside the two cases gives null, so
// callers must check the result.
std::unique_ptr<BaseSkill> SkillFactory::Create(int type) {
    switch (type) {
        case SkillConfig::NORMAL_ATTACK:
            return std::make_unique<SkillNormalAttack>();
        case SkillConfig::Enemy_Attack:
            return std::make_unique<SkillEnemyAttack>();
        default:
            return nullptr;
    }
}

// Passes a null from Get straight on to the caller. Reset comes before Init, so the _skillId that
// Init writes is not exposed to a later Reset.
std::unique_ptr<BaseSkill> SkillFactory::GetSkill(int32_t skillId) {
    std::unique_ptr<BaseSkill> skill = Get(skillId);
    if (!skill) return nullptr;
    skill->Reset();
    skill->Init();
    return skill;
}
