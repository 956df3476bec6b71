// What the monsters' behaviour-tree tasks share: the task bases that find the monster's
// actor when the tree wakes them, the movement kinds, and the world they read (the hero,
// the view's edges, the on-screen test, the walk through the character controller).
#pragma once

#include <cstdint>

#include "combat/BaseAbillityContainer.h"
#include "combat/CombatHooks.h"
#include "engine/anim/Animator.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/ConditionalTask.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"

enum class AIMoveType : int32_t { outScreen = 0, near = 1, far = 2 };

class ActionBase : public engine::ActionTask {
public:
    engine::Handle<BaseAbillityContainer> Abillity;

protected:
    void OnAwake() override;
};

class ConditionalBase : public engine::ActionTask {
public:
    engine::Handle<BaseAbillityContainer> Abillity;

protected:
    void OnAwake() override;
};

namespace MonsterTaskWorld {

// The hero the monsters fight, or none.
[[nodiscard]] BaseAbillityContainer* Hero();
[[nodiscard]] bool OnScreen(engine::Vector3 point);
[[nodiscard]] ViewEdges Edges();
// The animator of the child "sprite", or none.
[[nodiscard]] engine::Animator* SpriteAnimator(const engine::Transform& owner);
// A new angle by the view's edges when the point is left or right of the view (degrees,
// whole numbers, upper bounds exclusive); `angle` unchanged otherwise.
void ReAim(engine::Vector3 at, float& angle);
// The same by edges the caller has just asked for.
void ReAim(engine::Vector3 at, const ViewEdges& edges, float& angle);
// The goal `radius` from `centre` at `angle` degrees (from +x toward +z).
[[nodiscard]] engine::Vector3 OnCircle(engine::Vector3 centre, float radius, float angle);
// Faces along the ground direction and walks `step` along it through the controller, with
// the fixed downward push that keeps the monster on the floor; returns the motion asked.
engine::Vector3 WalkAlong(engine::Transform& self, engine::CharacterController* controller,
                          engine::Vector3 direction, float step);
// The walk animation's two parameters, kept by each walking task for its own animator.
struct WalkParameters {
    engine::AnimatorParameterId direction{"direction"};
    engine::AnimatorParameterId state{"state"};
};
// "direction" := 1 when it is not 1; "state" := 1 unless it is 1 or 3.
void WalkFront(engine::Animator* animator, WalkParameters& parameters);
// The monster's move speed, 0 without a role.
[[nodiscard]] float MoveSpeed(const BaseAbillityContainer* actor);
[[nodiscard]] float AttackDistance(const BaseAbillityContainer* actor);

}  // namespace MonsterTaskWorld
