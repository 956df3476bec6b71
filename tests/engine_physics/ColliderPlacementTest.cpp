// Colliders follow their transforms: offsets, scale, rotation and parents.
#include <functional>
#include <string>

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

class Placement : public PhysicsTest {
protected:
    // A clone of original given its own scale and position, placed by one step: its
    // collider must be shaped from its own transform, not from what the original kept.
    template <class C>
    C* PlacedClone(const GameObject* original, Vector3 scale, Vector3 position) {
        GameObject* clone = Object::Instantiate(original);
        clone->GetTransform()->SetLocalScale(scale);
        clone->GetTransform()->SetPosition(position);
        Frames(1);
        return clone->GetComponent<C>();
    }
};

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

// A collider that was placed and then left still is not read again; every kind of edit
// between two steps must still reach the grid. The chain is root > arm > hand with the
// shapes on the hand, placed and then stepped once more untouched before each edit.
struct Rig {
    Transform& root;
    Transform& arm;
    Transform& hand;
    Transform& other;  // a root apart
    SphereCollider& sphere;
};

struct Edit {
    const char* name;
    std::function<void(Rig&)> apply;
    Vector3 sphereCentre;
    float sphereExtent;
};

void PrintTo(const Edit& edit, std::ostream* out) {
    *out << edit.name;
}

class PlacementEdits : public Placement, public ::testing::WithParamInterface<Edit> {};

TEST_P(PlacementEdits, ReachTheGrid) {
    GameObject* root = Spawn("root", {10, 0, 0});
    GameObject* arm = Spawn("arm", {});
    arm->GetTransform()->SetParent(root->GetTransform(), false);
    arm->GetTransform()->SetLocalPosition({0, 2, 0});
    GameObject* hand = Spawn("hand", {});
    hand->GetTransform()->SetParent(arm->GetTransform(), false);
    hand->GetTransform()->SetLocalPosition({1, 0, 0});
    GameObject* other = Spawn("other", {0, 0, -5});
    auto* sphere = AddCollider<SphereCollider>(hand, true);
    sphere->radius = 0.5f;
    Frames(2);
    ExpectNear(sphere->GetBounds().center, {11, 2, 0});

    Rig rig{*root->GetTransform(), *arm->GetTransform(), *hand->GetTransform(), *other->GetTransform(),
            *sphere};
    GetParam().apply(rig);
    Frames(1);
    ExpectNear(sphere->GetBounds().center, GetParam().sphereCentre);
    const float e = GetParam().sphereExtent;
    ExpectNear(sphere->GetBounds().extents, {e, e, e});
}

INSTANTIATE_TEST_SUITE_P(
    Placement, PlacementEdits,
    ::testing::Values(Edit{"RootMoved",
                           [](Rig& r) {
                               r.root.SetPosition({0, 0, 0});
                           },
                           {1, 2, 0},
                           0.5f},
                      // The hand is wholly dirty after the first move, so the second mark stops above it.
                      Edit{"RootThenArmMovedUnread",
                           [](Rig& r) {
                               r.root.SetPosition({0, 0, 0});
                               r.arm.SetLocalPosition({0, 4, 0});
                           },
                           {1, 4, 0},
                           0.5f},
                      // The hand's world values are read (and cleaned) between the two moves.
                      Edit{"ReadBetweenMoves",
                           [](Rig& r) {
                               r.root.SetPosition({0, 0, 0});
                               (void)r.hand.GetPosition();
                               r.arm.SetLocalPosition({0, 4, 0});
                           },
                           {1, 4, 0},
                           0.5f},
                      Edit{"ArmTurned",
                           [](Rig& r) {
                               r.arm.SetLocalRotation(Quaternion::Euler({0, 0, 90}));
                           },
                           {10, 3, 0},
                           0.5f},
                      Edit{"RootScaled",
                           [](Rig& r) {
                               r.root.SetLocalScale({2, 2, 2});
                           },
                           {12, 4, 0},
                           1.0f},
                      Edit{"ReparentedKeepingLocalValues",
                           [](Rig& r) { r.hand.SetParent(&r.other, false); },
                           {1, 0, -5},
                           0.5f},
                      Edit{"ReparentedKeepingWorldValues",
                           [](Rig& r) {
                               r.other.SetLocalScale({3, 3, 3});
                               r.hand.SetParent(&r.other, true);
                           },
                           {11, 2, 0},
                           0.5f},
                      Edit{"RadiusWrittenDirectly", [](Rig& r) { r.sphere.radius = 2.0f; }, {11, 2, 0}, 2.0f},
                      Edit{"CentreWrittenDirectly",
                           [](Rig& r) {
                               r.sphere.center = {0, 0, 3};
                           },
                           {11, 2, 3},
                           0.5f}),
    [](const ::testing::TestParamInfo<Edit>& info) { return std::string(info.param.name); });

// A sphere on a root that moves every step is placed from the new translation alone while
// its object neither turns nor scales; a turn, a new scale or new fields between two moves
// must still come through, centre offset included.
TEST_F(Placement, MovingSphereTakesTurnsScalesAndFieldsBetweenMoves) {
    GameObject* bullet = Spawn("bullet", {0, 0, 0});
    auto* sphere = AddCollider<SphereCollider>(bullet, true);
    sphere->center = {0, 0, 1};
    sphere->radius = 0.5f;
    Transform& transform = *bullet->GetTransform();
    auto stepTo = [&](Vector3 position) {
        transform.SetPosition(position);
        Frames(1);
    };
    stepTo({1, 0, 0});
    stepTo({2, 0, 0});
    ExpectNear(sphere->GetBounds().center, {2, 0, 1});

    transform.SetLocalRotation(Quaternion::Euler({0, 90, 0}));  // local forward to world right
    stepTo({3, 0, 0});
    ExpectNear(sphere->GetBounds().center, {4, 0, 0});
    stepTo({4, 0, 0});
    ExpectNear(sphere->GetBounds().center, {5, 0, 0});

    transform.SetLocalScale({1, 1, 3});
    stepTo({5, 0, 0});
    ExpectNear(sphere->GetBounds().center, {8, 0, 0});
    ExpectNear(sphere->GetBounds().extents, {1.5f, 1.5f, 1.5f});

    sphere->center = {0, 0, 0};
    sphere->radius = 0.25f;
    stepTo({6, 0, 0});
    ExpectNear(sphere->GetBounds().center, {6, 0, 0});
    ExpectNear(sphere->GetBounds().extents, {0.75f, 0.75f, 0.75f});
}

// A clone carries over whatever its original derived from its own transform; the clone's
// placement must come from its own.
TEST_F(Placement, ClonedSphereIsPlacedFromItsOwnTransform) {
    GameObject* original = Spawn("bullet", {0, 0, 0});
    auto* sphere = AddCollider<SphereCollider>(original, true);
    sphere->center = {0, 0, 1};
    Frames(2);
    auto* copy = PlacedClone<SphereCollider>(original, {2, 2, 2}, {10, 0, 0});
    ASSERT_NE(copy, nullptr);
    ExpectNear(copy->GetBounds().center, {10, 0, 2});
    ExpectNear(copy->GetBounds().extents, {1, 1, 1});
    ExpectNear(sphere->GetBounds().center, {0, 0, 1});
}

// A controller keeps what it derived from its object's scale while it only moves; a new
// scale or new fields between two moves must still shape the capsule, and a clone is
// shaped from its own transform.
TEST_F(Placement, MovingControllerTakesScalesAndFieldsBetweenMoves) {
    GameObject* walker = Spawn("walker", {0, 0, 0});
    auto* controller = walker->AddComponent<CharacterController>();
    auto moveOn = [&] {
        controller->Move({1, 0, 0});
        Frames(1);
    };
    moveOn();
    moveOn();
    ExpectNear(controller->GetBounds().center, {2, 1, 0});
    ExpectNear(controller->GetBounds().extents, {0.5f, 1, 0.5f});

    walker->GetTransform()->SetLocalScale({2, 1, 1});  // radius 1: the core shrinks to a point
    moveOn();
    ExpectNear(controller->GetBounds().center, {3, 1, 0});
    ExpectNear(controller->GetBounds().extents, {1, 1, 1});

    controller->height = 6.0f;
    controller->center = {0, 3, 0};
    moveOn();
    ExpectNear(controller->GetBounds().center, {4, 3, 0});
    ExpectNear(controller->GetBounds().extents, {1, 3, 1});

    auto* copy = PlacedClone<CharacterController>(walker, {1, 1, 1}, {10, 0, 0});
    ASSERT_NE(copy, nullptr);
    ExpectNear(copy->GetBounds().center, {10, 3, 0});
    ExpectNear(copy->GetBounds().extents, {0.5f, 3, 0.5f});
    ExpectNear(controller->GetBounds().center, {4, 3, 0});
}

// The other shapes' own fields, written directly on a still object, reach the grid too.
TEST_F(Placement, ShapeFieldsWrittenOnAStillObjectReachTheGrid) {
    GameObject* crate = Spawn("crate", {0, 0, 0});
    auto* box = AddCollider<BoxCollider>(crate, false);
    GameObject* pillar = Spawn("pillar", {10, 0, 0});
    auto* capsule = AddCollider<CapsuleCollider>(pillar, false);
    capsule->radius = 0.5f;
    capsule->height = 4.0f;
    GameObject* walker = Spawn("walker", {20, 0, 0});
    auto* controller = walker->AddComponent<CharacterController>();
    Frames(2);

    box->size = {2, 4, 6};
    capsule->direction = 0;
    controller->height = 6.0f;
    Frames(1);
    ExpectNear(box->GetBounds().extents, {1, 2, 3});
    ExpectNear(capsule->GetBounds().extents, {2, 0.5f, 0.5f});
    ExpectNear(controller->GetBounds().extents, {0.5f, 3, 0.5f});
    ExpectNear(controller->GetBounds().center, {20, 1, 0});
}

}  // namespace
}  // namespace engine::testing
