/*
 * Holds what the monster tasks share: finding their actor, asking the hooks about hero and view,
 * and moving and animating a walker. A walking task picks an angle, which ReAim redraws when the
 * monster is beside the view, turns it into a goal with OnCircle, and hands the direction to
 * WalkAlong and the animator to WalkFront. The helpers keep no state; angle and parameters belong
 * to the calling task.
 */
#include "combat/MonsterTaskBase.h"

#include <cmath>
#include <numbers>

#include "combat/MonsterHooks.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/StateConfig.h"

using namespace engine;

namespace {

constexpr float kDownwardPush = -9.8f;
// The floor has no collider; its plane stands in for the ground the push lands on.
constexpr float kFloorHeight = 0.0f;

float Draw(int from, int toExclusive) {
    return static_cast<float>(Random::Range(from, toExclusive));
}

}  // namespace

void ActionBase::OnAwake() {
    // An actor assigned beforehand is kept; the lookup only fills an empty handle.
    if (Abillity.Get() == nullptr) Abillity = GetComponent<BaseAbillityContainer>();
}

void ConditionalBase::OnAwake() {
    if (Abillity.Get() == nullptr) Abillity = GetComponent<BaseAbillityContainer>();
}

namespace MonsterTaskWorld {

BaseAbillityContainer* Hero() {
    return MonsterHooks::Current().GetPlayer();
}

bool OnScreen(Vector3 point) {
    return CombatHooks::Current().IsOnScreen(point);
}

ViewEdges Edges() {
    return CombatHooks::Current().GetViewEdges();
}

Animator* SpriteAnimator(const Transform& owner) {
    Transform* sprite = owner.Find(BaseAbillityContainer::kSpriteChild);
    return sprite != nullptr ? sprite->GetGameObject()->GetComponent<Animator>() : nullptr;
}

void ReAim(Vector3 at, float& angle) {
    ReAim(at, Edges(), angle);
}

void ReAim(Vector3 at, const ViewEdges& edges, float& angle) {
    // The upper bound of Draw is excluded, so left of the view the angle falls within 1 to 177,
    // which OnCircle places at a greater z than the centre, and right of it within 181 to 357, at
    // a smaller z. Between the two edges the angle stays as it was.
    if (at.x < edges.left) {
        angle = at.z > edges.top ? Draw(91, 178) : at.z < edges.bottom ? Draw(1, 88) : Draw(1, 178);
    } else if (at.x > edges.right) {
        angle = at.z > edges.top ? Draw(181, 268) : at.z < edges.bottom ? Draw(271, 358) : Draw(181, 358);
    }
}

Vector3 OnCircle(Vector3 centre, float radius, float angle) {
    // Angle 0 points along +x and 90 along +z: radius 6 at 90 degrees lies about 6 ahead of the
    // centre in z.
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    return centre + Vector3{radius * std::cos(radians), 0.0f, radius * std::sin(radians)};
}

Vector3 WalkAlong(Transform& self, CharacterController* controller, Vector3 direction, float step) {
    const Vector3 at = self.GetPosition();
    self.LookAt(at + direction);
    const Vector3 forward = self.Forward();
    // Only the horizontal part scales with the step; the push down is the same on every call. The
    // forward vector is read after the turn, so the walk follows the new facing.
    const Vector3 motion{step * forward.x, kDownwardPush, step * forward.z};
    if (controller != nullptr && controller->IsEnabled()) {
        controller->Move(motion);
    } else {
        self.SetPosition(at + motion);
    }
    // Without a controller a monster at height 0 has just been moved to -9.8 and is lifted back
    // here.
    if (Vector3 now = self.GetPosition(); now.y < kFloorHeight) {
        now.y = kFloorHeight;
        self.SetPosition(now);
    }
    return motion;
}

void WalkFront(Animator* animator, WalkParameters& parameters) {
    if (animator == nullptr) return;
    if (animator->GetInteger(parameters.direction) != 1) animator->SetInteger(parameters.direction, 1);
    const int state = animator->GetInteger(parameters.state);
    // Written only on a change, and a dying monster is not set walking again.
    if (state != StateConfig::STATE_WALK && state != StateConfig::STATE_DEATH)
        animator->SetInteger(parameters.state, StateConfig::STATE_WALK);
}

float MoveSpeed(const BaseAbillityContainer* actor) {
    // Missing role data gives speed 0, so the walker turns but makes no headway.
    if (actor == nullptr || actor->RoleInfo == nullptr || actor->RoleInfo->RoleAttributes == nullptr)
        return 0.0f;
    return actor->RoleInfo->RoleAttributes->MoveSpeed;
}

float AttackDistance(const BaseAbillityContainer* actor) {
    if (actor == nullptr || actor->RoleInfo == nullptr || actor->RoleInfo->RoleAttributes == nullptr)
        return 0.0f;
    return actor->RoleInfo->RoleAttributes->AttackDistance;
}

}  // namespace MonsterTaskWorld
