/*
 * Walks a monster towards a point on a circle around the hero, chosen by an angle. Action draws
 * the angle and hooks into the owner's fixed step and the change-position event; each fixed step
 * then recomputes the goal from the hero's current place, so the monster follows him. The angle is
 * drawn again on that event and while the monster is beyond the left or right view edge. Reset
 * takes away the owner's hooks, but the event listener stays until Dispose.
 */
#include "combat/AbillityEnemyMove.h"

#include <cmath>

#include "combat/AbillityConfig.h"
#include "combat/BaseAbillityContainer.h"
#include "combat/CombatHooks.h"
#include "combat/Player.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"

using namespace engine;

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Whole-number degrees in [from, to].
float WholeAngle(int from, int to) {
    // The whole-number Range leaves out its upper bound, hence the + 1: WholeAngle(1, 88) can
    // return 88.
    return static_cast<float>(Random::Range(from, to + 1));
}
}  // namespace

void AbillityEnemyMove::Action() {
    BaseAbillityContainer* owner = _owner();
    if (owner == nullptr) return;
    angle = Random::Range(0.0f, 360.0f);
    owner->AddFixedUpdateList(AbillityConfig::AbillityUpdate(this, &AbillityEnemyMove::OnFixedUpdate));
    owner->AddStateChangedCheck(StateConfig::StateChanged(this, &AbillityEnemyMove::OnStateChanged));
    // Set after the state callback is registered, so that this change can reach the animator as
    // well.
    owner->SetState(StateConfig::STATE_WALK);
    if (Animator* animator = owner->animator()) {
        animator->SetInteger("direction", 1);
        animator->SetInteger("attack", 1);
    }
    EventManager::Instance().AddListener(EventConfig::EVENT_ENEMY_CHANGE_POSITION,
                                         EventManager::EVENT(this, &AbillityEnemyMove::OnChangePosition));
}

void AbillityEnemyMove::OnChangePosition(const std::any&) {
    angle = Random::Range(0.0f, 360.0f);
}

void AbillityEnemyMove::OnStateChanged(int32_t state) {
    if (BaseAbillityContainer* owner = _owner())
        if (Animator* animator = owner->animator()) animator->SetInteger("state", state);
}

void AbillityEnemyMove::OnFixedUpdate() {
    BaseAbillityContainer* owner = _owner();
    Player* hero = Player::Instance();
    if (owner == nullptr || hero == nullptr) return;
    const int32_t state = owner->GetState();
    // A fighting or dead monster stays where it is.
    if (state == StateConfig::STATE_FIGHT || state == StateConfig::STATE_DEATH) return;
    Transform* self = owner->GetTransform();
    const Vector3 at = self->GetPosition();
    const ViewEdges edges = CombatHooks::Current().GetViewEdges();
    // Angle 0 points along +x from the hero and 90 along +z. Left of the view the goal lies on his
    // +z side: 91 to 178 leans to -x, 1 to 88 to +x. The angle is drawn anew on each step spent
    // out there.
    if (at.x < edges.left) {
        angle = at.z > edges.top      ? WholeAngle(91, 178)
                : at.z < edges.bottom ? WholeAngle(1, 88)
                                      : WholeAngle(1, 178);
    } else if (at.x > edges.right) {
        // Right of the view the goal lies on the hero's -z side: 181 to 268 leans to -x, 271 to
        // 358 to +x.
        angle = at.z > edges.top      ? WholeAngle(181, 268)
                : at.z < edges.bottom ? WholeAngle(271, 358)
                                      : WholeAngle(181, 358);
    }
    const Vector3 heroAt = hero->GetTransform()->GetPosition();
    // For example, with the hero at x 1, z 3, an angle of 90 and a radius of 2, the goal is x 1, z
    // 5.
    const Vector3 goal{heroAt.x + std::cos(angle * kDegToRad) * radius, 0.0f,
                       heroAt.z + std::sin(angle * kDegToRad) * radius};
    Vector3 flat{goal.x - at.x, 0.0f, goal.z - at.z};
    // Close enough to the goal: neither move nor turn, and never normalize a vector of almost no
    // length.
    if (flat.Magnitude() < kMinStep) return;
    flat = flat.Normalized();
    const auto* attributes = owner->RoleInfo ? owner->RoleInfo->RoleAttributes.get() : nullptr;
    const float speed = attributes != nullptr ? attributes->MoveSpeed : 0.0f;
    // The direction has length 1, so speed is in units per second: speed 3 over 0.02 s moves 0.06.
    // Height is always put back to 0.
    const Vector3 next{at.x + flat.x * Time::DeltaTime() * speed, 0.0f,
                       at.z + flat.z * Time::DeltaTime() * speed};
    self->SetPosition(next);
    // Looks at a point one unit ahead on the path, at the same height.
    self->LookAt(next + flat);
    if (Animator* animator = owner->animator(); animator != nullptr && animator->GetInteger("direction") != 1)
        animator->SetInteger("direction", 1);
}

void AbillityEnemyMove::Reset() {
    if (BaseAbillityContainer* owner = _owner()) {
        owner->RemoveFixedUpdateList(AbillityConfig::AbillityUpdate(this, &AbillityEnemyMove::OnFixedUpdate));
        owner->RemoveStateChangedCheck(StateConfig::StateChanged(this, &AbillityEnemyMove::OnStateChanged));
    }
}

void AbillityEnemyMove::Dispose() {
    // Removed before the owner is checked, so the event manager drops its callback to this object
    // even when the owner is gone.
    EventManager::Instance().RemoveListener(EventConfig::EVENT_ENEMY_CHANGE_POSITION,
                                            EventManager::EVENT(this, &AbillityEnemyMove::OnChangePosition));
    if (BaseAbillityContainer* owner = _owner())
        owner->RemoveFixedUpdateList(AbillityConfig::AbillityUpdate(this, &AbillityEnemyMove::OnFixedUpdate));
}
