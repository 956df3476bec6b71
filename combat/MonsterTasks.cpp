/*
 * Makes the monsters' behaviour-tree tasks known to the engine's registry. Each entry joins a task
 * type, the name it is registered under and a list of fields, where a text name is paired with the
 * member it stands for. The registry is shared by the whole process, so the function looks there
 * first and leaves at once when the set is already in place. It creates no task itself.
 */
#include "combat/MonsterTasks.h"

#include "combat/MonsterActionTasks.h"
#include "combat/MonsterConditions.h"
#include "combat/MonsterMoveTasks.h"
#include "engine/bt/TaskRegistry.h"

using engine::MakeTaskField;
using engine::TaskRegistry;

void RegisterMonsterTasks() {
    TaskRegistry& tasks = TaskRegistry::Get();
    // One name stands for the whole set, because all the types are registered in the same pass. If
    // AIMoveToTarget is ever renamed or removed, this test must follow it, or a second call would
    // register everything again.
    if (tasks.Find("AIMoveToTarget") != nullptr) return;
    tasks.Register<AI>("AI", {MakeTaskField("attackRange", &AI::attackRange),
                              MakeTaskField("attackInterval", &AI::attackInterval),
                              MakeTaskField("playAttackTime", &AI::playAttackTime),
                              MakeTaskField("speed", &AI::speed), MakeTaskField("radius", &AI::radius)});
    tasks.Register<AIOut>("AIOut", {MakeTaskField("attackRange", &AIOut::attackRange),
                                    MakeTaskField("attackInterval", &AIOut::attackInterval),
                                    MakeTaskField("playAttackTime", &AIOut::playAttackTime)});
    tasks.Register<WithinDistance>("WithinDistance",
                                   {MakeTaskField("magnitude", &WithinDistance::magnitude),
                                    MakeTaskField("attackRange", &WithinDistance::attackRange),
                                    MakeTaskField("attackInterval", &WithinDistance::attackInterval)});
    tasks.Register<AIAttack>("AIAttack", {MakeTaskField("playAttackTime", &AIAttack::playAttackTime)});
    // Field names keep the exact spelling of the members, leading underscore included.
    tasks.Register<AIMoveRandom>(
        "AIMoveRandom",
        {MakeTaskField("_lockStateTime", &AIMoveRandom::_lockStateTime),
         MakeTaskField("attackInterval", &AIMoveRandom::attackInterval),
         MakeTaskField("radius", &AIMoveRandom::radius), MakeTaskField("speed", &AIMoveRandom::speed)});
    tasks.Register<AIMoveToTarget>(
        "AIMoveToTarget",
        {MakeTaskField("_lockStateTime", &AIMoveToTarget::_lockStateTime),
         MakeTaskField("_nearRadius", &AIMoveToTarget::_nearRadius),
         MakeTaskField("_farRadius", &AIMoveToTarget::_farRadius),
         MakeTaskField("attackInterval", &AIMoveToTarget::attackInterval),
         MakeTaskField("radius", &AIMoveToTarget::radius), MakeTaskField("speed", &AIMoveToTarget::speed)});
    tasks.Register<ApplyMonsterSkill>("ApplyMonsterSkill",
                                      {MakeTaskField("skillIndex", &ApplyMonsterSkill::skillIndex)});
    tasks.Register<Attack>("Attack", {MakeTaskField("attackInterval", &Attack::attackInterval),
                                      MakeTaskField("playAttackTime", &Attack::playAttackTime),
                                      MakeTaskField("BulletType", &Attack::BulletType)});
}
