#include "combat/MonsterMoveTasks.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/StateConfig.h"

using namespace engine;
namespace world = MonsterTaskWorld;

namespace {

constexpr float kMinStep = 0.1f;
constexpr float kPassBeside = 1.0f;  // a monster coming back into view goes past the hero on its own side
constexpr float kBackInView = 5.0f;  // and comes at least this far ahead of it, well inside the view

Vector3 FlatUnit(Vector3 v) {
    v.y = 0.0f;
    const float length = v.Magnitude();
    return length > 0.00001f ? v / length : Vector3{};
}

// The wake-up both walking tasks share: their own run clock, the sprite's animator and
// the character controller.
template <class WalkTask>
void WakeWalker(WalkTask& task) {
    task._lockStateTime = SharedFloat(task.attackInterval);
    if (Transform* own = task.GetTransform()) {
        if (Transform* sprite = own->Find(BaseAbillityContainer::kSpriteChild)) {
            task._sprite = sprite->GetGameObject();
            task._animator = sprite->GetGameObject()->template GetComponent<Animator>();
        }
    }
    if (task.controller.Get() == nullptr) task.controller = task.template GetComponent<CharacterController>();
}

// Counts the run down: Running while time is left, else a fresh run time and Success.
template <class WalkTask>
TaskStatus CountRun(WalkTask& task, float delta) {
    task._lockStateTime.Set(task._lockStateTime.Get() - delta);
    if (task._lockStateTime.Get() > 0.0f) return TaskStatus::Running;
    task._lockStateTime.Set(Random::Range(1.0f, task.attackInterval));
    task._isActive = false;
    return TaskStatus::Success;
}

}  // namespace

void AIMoveRandom::OnAwake() {
    ActionBase::OnAwake();
    WakeWalker(*this);
}

TaskStatus AIMoveRandom::OnTick() {
    if (!_isActive) {
        _isActive = true;
        angle = static_cast<float>(Random::Range(1, 358));
        if (BaseAbillityContainer* hero = world::Hero()) playerPos = hero->GetTransform()->GetPosition();
    }
    Roam();
    return CountRun(*this, DeltaTime());
}

void AIMoveRandom::Roam() {
    BaseAbillityContainer* self = Abillity.Get();
    if (self != nullptr && self->GetState() == StateConfig::STATE_DEATH) return;
    Transform* own = GetTransform();
    const Vector3 at = own->GetPosition();
    world::ReAim(at, angle);
    const Vector3 goal = world::OnCircle(playerPos, radius, angle);
    Vector3 d = goal - at;
    d.y = 0.0f;
    if (d.Magnitude() < kMinStep) {
        _lockStateTime.Set(0.0f);
        return;
    }
    moveDir = world::WalkAlong(*own, controller.Get(), FlatUnit(d), DeltaTime() * world::MoveSpeed(self));
    world::WalkFront(_animator.Get(), m_walkParameters);
}

void AIMoveToTarget::OnAwake() {
    ActionBase::OnAwake();
    WakeWalker(*this);
}

TaskStatus AIMoveToTarget::OnTick() {
    BaseAbillityContainer* self = Abillity.Get();
    if (self != nullptr && self->GetState() == StateConfig::STATE_DEATH) return TaskStatus::Failure;
    if (!_isActive) {
        _isActive = true;
        if (BaseAbillityContainer* hero = world::Hero()) playerPos = hero->GetTransform()->GetPosition();
        const float distance = (GetTransform()->GetPosition() - playerPos).Magnitude();
        _moveType = distance < world::AttackDistance(self) ? AIMoveType::far : AIMoveType::near;
    }
    Approach();
    return CountRun(*this, DeltaTime());
}

void AIMoveToTarget::Approach() {
    BaseAbillityContainer* self = Abillity.Get();
    Transform* own = GetTransform();
    const ViewEdges edges = world::Edges();
    Vector3 at = own->GetPosition();
    if (at.x < edges.left || at.x > edges.right) {
        _moveType = AIMoveType::outScreen;
        world::ReAim(at, edges, angle);
    }
    if (at.z < edges.bottom - kFarBelowView) {
        at.z = edges.bottom - kBelowView;
        own->SetPosition(at);
    }
    const Vector3 ground{at.x, 0.0f, at.z};
    const float attackDistance = world::AttackDistance(self);
    // Off screen beside or below the hero, backing off or holding its distance there would
    // keep the monster out of sight (and out of the hero's aim) for good: it heads for its
    // distance ahead of the hero instead, without a stop test, until it is back in view.
    const bool belowView =
        _moveType != AIMoveType::outScreen && at.z < playerPos.z + attackDistance && !world::OnScreen(at);
    const Vector3 goal = _moveType == AIMoveType::outScreen ? world::OnCircle(playerPos, radius, angle)
                         : belowView ? playerPos + Vector3{at.x < playerPos.x ? -kPassBeside : kPassBeside,
                                                           0.0f, std::max(attackDistance, kBackInView)}
                                     : playerPos + FlatUnit(ground - playerPos) * attackDistance;
    const Vector3 direction = FlatUnit(goal - ground);
    const float distance = (playerPos - ground).Magnitude();
    const float step = DeltaTime() * world::MoveSpeed(self);
    if (!belowView && _moveType == AIMoveType::far && distance > attackDistance - step - kMinStep) {
        _lockStateTime.Set(0.0f);
        return;
    }
    if (!belowView && _moveType == AIMoveType::near && distance < attackDistance) {
        _lockStateTime.Set(0.0f);
        return;
    }
    moveDir = world::WalkAlong(*own, controller.Get(), direction, step);
    world::WalkFront(_animator.Get(), m_walkParameters);
}
