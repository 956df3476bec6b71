/*
 * Fires the NORMAL_ATTACK skill and then plays the shot sound; when GetSkill finds no such skill,
 * Action stays silent.
 */
#include "combat/AbillityPlayerBattle.h"

#include "combat/AbillityConfig.h"
#include "combat/SkillConfig.h"
#include "framework/audio/AudioUtils.h"

void AbillityPlayerBattle::Init() {
    // DisposeOwned reads this number to choose the pool.
    _type = AbillityConfig::ABILLITY_PLAYER_BATTLE;
}

void AbillityPlayerBattle::Action() {
    BaseSkill* skill = GetSkill(SkillConfig::NORMAL_ATTACK);
    if (skill == nullptr) return;
    skill->Action();
    AudioUtils::Instance()->PlayEffect(kShootSound);
}
