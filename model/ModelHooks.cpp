// Each hook lives in a function-local static, so a hook set from another file's static
// initialisation is never overwritten by this file's own.
#include "model/ModelHooks.h"

ModelHooks::MonsterBloodRationHook& ModelHooks::MonsterBloodRation() {
    static MonsterBloodRationHook hook;
    return hook;
}

ModelHooks::HeroObjectHook& ModelHooks::HeroObject() {
    static HeroObjectHook hook;
    return hook;
}

ModelHooks::PlayerSkillFactory& ModelHooks::CreatePlayerSkill() {
    static PlayerSkillFactory hook;
    return hook;
}

ModelHooks::EnemySkillFactory& ModelHooks::CreateEnemySkill() {
    static EnemySkillFactory hook;
    return hook;
}

ModelHooks::LogClickHook& ModelHooks::LogClick() {
    static LogClickHook hook;
    return hook;
}

void ModelHooks::Clear() {
    MonsterBloodRation() = nullptr;
    HeroObject() = nullptr;
    CreatePlayerSkill() = nullptr;
    CreateEnemySkill() = nullptr;
    LogClick() = nullptr;
}
