// Colliders follow their transforms: offsets, scale, rotation and parents.
#include "PhysicsFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/detail/WorldShape.h"

namespace engine::testing {
namespace {

class Placement : public PhysicsTest {};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(Placement, SphereFollowsParentScaleAndOffset) {
    GameObject* parent = Spawn("parent", {10, 0, 0});
    parent->GetTransform()->SetLocalScale({2, 3, 1});
    GameObject* child = Spawn("child", {});
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    child->GetTransform()->SetLocalPosition({1, 0, 0});
    auto* sphere = AddCollider<SphereCollider>(child, true);
    sphere->center = {0, 1, 0};
    const detail::WorldShape shape = sphere->ComputeWorldShape();
    ExpectNear(shape.center, {12, 3, 0});
    EXPECT_NEAR(shape.radius, 1.5f, 1e-5f);  // the largest scale
    Frames(1);
    ExpectNear(sphere->GetBounds().extents, {1.5f, 1.5f, 1.5f});
}

TEST_F(Placement, BoxTurnsWithItsObject) {
    GameObject* object = Spawn("crate", {0, 0, 0});
    object->GetTransform()->SetEulerAngles({0, 90, 0});
    auto* box = AddCollider<BoxCollider>(object, false);
    box->size = {4, 1, 2};
    box->center = {1, 0, 0};
    const detail::WorldShape shape = box->ComputeWorldShape();
    ExpectNear(shape.center, object->GetTransform()->TransformPoint({1, 0, 0}));
    const detail::Aabb bounds = shape.ComputeAabb();
    ExpectNear(bounds.max - bounds.min, {2, 1, 4});
}

TEST_F(Placement, CapsuleLiesAlongItsDirection) {
    GameObject* object = Spawn("log", {0, 1, 0});
    auto* capsule = AddCollider<CapsuleCollider>(object, false);
    capsule->direction = 0;
    capsule->height = 4;
    capsule->radius = 0.5f;
    const detail::WorldShape shape = capsule->ComputeWorldShape();
    ExpectNear(shape.segmentA, {-1.5f, 1, 0});
    ExpectNear(shape.segmentB, {1.5f, 1, 0});
}

TEST_F(Placement, ControllerStaysUprightWhenItsObjectTurns) {
    GameObject* hero = Spawn("hero", {0, 0, 0});
    hero->GetTransform()->SetEulerAngles({90, 0, 0});
    auto* controller = hero->AddComponent<CharacterController>();
    controller->center = {};
    const detail::WorldShape shape = controller->ComputeWorldShape();
    EXPECT_NEAR(shape.segmentB.y - shape.segmentA.y, 1.0f, 1e-4f);
    EXPECT_NEAR(shape.segmentB.x - shape.segmentA.x, 0.0f, 1e-4f);
}

TEST_F(Placement, PlanarShapesTakeTheRotationAboutZ) {
    GameObject* object = Spawn("wall", {3, 4, 7});
    object->GetTransform()->SetEulerAngles({0, 0, 90});
    auto* box = AddCollider<BoxCollider2D>(object, false);
    box->size = {4, 1};
    const detail::Aabb bounds = box->ComputeWorldShape().ComputeAabb();
    ExpectNear(bounds.Center(), {3, 4, 0});  // planar shapes live at z = 0
    EXPECT_NEAR(bounds.max.x - bounds.min.x, 1.0f, 1e-4f);
    EXPECT_NEAR(bounds.max.y - bounds.min.y, 4.0f, 1e-4f);
    auto* circle = AddCollider<CircleCollider2D>(Spawn("coin", {1, 1, 0}), true);
    circle->offset = {0, 1};
    ExpectNear(circle->ComputeWorldShape().center, {1, 2, 0});
}

}  // namespace
}  // namespace engine::testing
