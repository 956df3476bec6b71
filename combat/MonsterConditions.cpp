/*
 * Answers the tree's questions about reach from the hero's distance and the monster's own
 * visibility. The distance tests share HeroDistance, whose -1 means no hero; each looks for it
 * before comparing ranges, since it would otherwise pass as very close. AIAttack asks neither
 * question and only runs its counter.
 */
#include "combat/MonsterConditions.h"

#include "engine/core/Transform.h"

using engine::TaskStatus;
using engine::Vector3;

namespace {

// The distance from the hero to the task's object; negative without a hero.
float HeroDistance(const engine::Task& task) {
    BaseAbillityContainer* hero = MonsterTaskWorld::Hero();
    if (hero == nullptr || task.GetTransform() == nullptr) return -1.0f;
    return (hero->GetTransform()->GetPosition() - task.GetTransform()->GetPosition()).Magnitude();
}

bool OwnOnScreen(const engine::Task& task) {
    return MonsterTaskWorld::OnScreen(task.GetTransform()->GetPosition());
}

}  // namespace

TaskStatus AI::OnTick() {
    const float distance = HeroDistance(*this);
    if (distance < 0.0f || distance > attackRange) return TaskStatus::Failure;
    return OwnOnScreen(*this) ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus AIOut::OnTick() {
    const float distance = HeroDistance(*this);
    // The boundary counts as near: with both ranges at 7, a distance of exactly 7 can satisfy AI
    // but keeps AIOut running.
    if (distance < 0.0f || distance <= attackRange) return TaskStatus::Running;
    return OwnOnScreen(*this) ? TaskStatus::Success : TaskStatus::Running;
}

TaskStatus WithinDistance::OnTick() {
    const float distance = HeroDistance(*this);
    // The reach comes from the role's attributes, not from attackRange; without them it is 0.
    if (distance < 0.0f || distance > MonsterTaskWorld::AttackDistance(Abillity.Get()))
        return TaskStatus::Failure;
    return OwnOnScreen(*this) ? TaskStatus::Success : TaskStatus::Failure;
}

void AIAttack::OnAwake() {
    ConditionalBase::OnAwake();
    _lockStateTime = playAttackTime;
}

TaskStatus AIAttack::OnTick() {
    _lockStateTime -= DeltaTime();
    return TaskStatus::Success;
}
