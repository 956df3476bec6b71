// Wiring, not state: each door lives in a function-local static and stays installed across
// world resets.
#include "model/ModelHooks.h"

// Every accessor here follows one pattern: the door is built on the first call, so it can be
// installed or called from any start-up code without depending on initialization order. The
// reference is to the one shared door, so assigning through it installs the function for all
// callers.
ModelHooks::MonsterBloodRationHook& ModelHooks::MonsterBloodRation() {
    static MonsterBloodRationHook hook{"ModelHooks.MonsterBloodRation"};
    return hook;
}

ModelHooks::AddKillEnemyNumHook& ModelHooks::AddKillEnemyNum() {
    static AddKillEnemyNumHook hook{"ModelHooks.AddKillEnemyNum"};
    return hook;
}

ModelHooks::HeroHpHook& ModelHooks::AddPlayerHp() {
    static HeroHpHook hook{"ModelHooks.AddPlayerHp"};
    return hook;
}

ModelHooks::HeroEffectHook& ModelHooks::PlayAddBloodEffect() {
    static HeroEffectHook hook{"ModelHooks.PlayAddBloodEffect"};
    return hook;
}

ModelHooks::HeroObjectHook& ModelHooks::HeroObject() {
    static HeroObjectHook hook{"ModelHooks.HeroObject"};
    return hook;
}

ModelHooks::PlayerSkillFactory& ModelHooks::CreatePlayerSkill() {
    static PlayerSkillFactory hook{"ModelHooks.CreatePlayerSkill"};
    return hook;
}

ModelHooks::EnemySkillFactory& ModelHooks::CreateEnemySkill() {
    static EnemySkillFactory hook{"ModelHooks.CreateEnemySkill"};
    return hook;
}

// Goes through the accessors, so a door not used before is built first and then emptied.
// Afterwards a new MonsterRoleAttributes finds no ratio installed and keeps its table hit points.
void ModelHooks::Clear() {
    MonsterBloodRation() = nullptr;
    AddKillEnemyNum() = nullptr;
    AddPlayerHp() = nullptr;
    PlayAddBloodEffect() = nullptr;
    HeroObject() = nullptr;
    CreatePlayerSkill() = nullptr;
    CreateEnemySkill() = nullptr;
}
