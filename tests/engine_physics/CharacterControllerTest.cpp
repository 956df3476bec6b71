// The character controller: sliding along walls, stopping in corners, standing on floors,
// falling under SimpleMove, getting out of overlaps, and what it ignores.
#include "PhysicsFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace engine::testing {
namespace {

class Controller : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        hero = Spawn("hero", {0, 0, 0});
        controller = hero->AddComponent<CharacterController>();  // capsule from y 0 to 2, radius 0.5
    }

    GameObject* Block(const std::string& name, Vector3 center, Vector3 size) {
        GameObject* block = Spawn(name, center);
        AddCollider<BoxCollider>(block, false)->size = size;
        Physics::SyncTransforms();  // moves see colliders as the physics last placed them
        return block;
    }
    Vector3 Position() const { return hero->GetTransform()->GetPosition(); }

    GameObject* hero = nullptr;
    CharacterController* controller = nullptr;
};

TEST_F(Controller, MovesFreelyInTheOpen) {
    EXPECT_EQ(controller->Move({1, 0, 2}), CollisionFlags::None);
    EXPECT_EQ(Position(), (Vector3{1, 0, 2}));
    EXPECT_FALSE(controller->IsGrounded());
}

TEST_F(Controller, SlidesAlongAWallItRunsIntoAtAnAngle) {
    Block("wall", {2, 1, 0}, {1, 4, 20});  // face at x = 1.5
    const CollisionFlags flags = controller->Move({3, 0, 3});
    EXPECT_EQ(flags, CollisionFlags::Sides);
    EXPECT_NEAR(Position().x, 1.5f - 0.5f - controller->skinWidth, 1e-3f);
    EXPECT_NEAR(Position().z, 3.0f, 1e-3f);  // the part along the wall is kept
}

TEST_F(Controller, StopsInACornerWhateverItsAngleOfApproach) {
    Block("east", {2, 1, 0}, {1, 4, 20});   // face at x = 1.5
    Block("north", {0, 1, 2}, {20, 4, 1});  // face at z = 1.5
    for (const Vector3 motion : {Vector3{3, 0, 3}, Vector3{4, 0, 1}, Vector3{1, 0, 4}}) {
        SCOPED_TRACE(motion.x);
        hero->GetTransform()->SetPosition({0, 0, 0});
        controller->Move(motion);
        const float limit = 1.5f - 0.5f - controller->skinWidth;
        EXPECT_NEAR(Position().x, limit, 1e-3f);
        EXPECT_NEAR(Position().z, limit, 1e-3f);
        controller->Move({1, 0, 1});  // pushing on does not squeeze through
        EXPECT_NEAR(Position().x, limit, 1e-3f);
        EXPECT_NEAR(Position().z, limit, 1e-3f);
    }
}

TEST_F(Controller, StandsOnTheFloorUnderAPullOfAFramesGravity) {
    Block("floor", {0, -0.5f, 0}, {20, 1, 20});
    hero->GetTransform()->SetPosition({0, 1, 0});
    // The hero's own per-frame move: the step plus 9.8 units down.
    const CollisionFlags flags = controller->Move({0.1f, -9.8f, 0.2f});
    EXPECT_EQ(flags, CollisionFlags::Below);
    EXPECT_TRUE(controller->IsGrounded());
    EXPECT_NEAR(Position().y, controller->skinWidth, 1e-3f);
    EXPECT_NEAR(Position().x, 0.1f, 1e-3f);
    EXPECT_NEAR(Position().z, 0.2f, 1e-3f);

    controller->Move({0.1f, -9.8f, 0.2f});
    EXPECT_TRUE(controller->IsGrounded());
    EXPECT_NEAR(Position().y, controller->skinWidth, 1e-3f);
    EXPECT_NEAR(Position().x, 0.2f, 1e-3f);

    controller->Move({0, 1, 0});
    EXPECT_FALSE(controller->IsGrounded());
}

TEST_F(Controller, WalksOffALedgeAndFalls) {
    Block("ledge", {0, -0.5f, 0}, {2, 1, 2});  // top at y = 0, edge at x = 1
    controller->Move({0, -1, 0});
    ASSERT_TRUE(controller->IsGrounded());
    controller->Move({3, -1, 0});  // the push down is spent on the ledge, the rest slides off it
    EXPECT_NEAR(Position().x, 3.0f, 1e-3f);
    controller->Move({0, -1, 0});
    EXPECT_FALSE(controller->IsGrounded());
    EXPECT_NEAR(Position().y, -1.0f, 1e-3f);
}

TEST_F(Controller, SimpleMoveFallsUnderGravityLandsAndWalks) {
    Block("floor", {0, -0.5f, 0}, {40, 1, 40});
    hero->GetTransform()->SetPosition({0, 3, 0});
    Physics::SetGravity({0, -20, 0});
    int framesToLand = 0;
    while (!controller->SimpleMove({0, 5, 0}) && framesToLand < 200) {
        Frames(1);
        ++framesToLand;
    }
    // Three units under 20 units/s^2 take about 0.55 s.
    EXPECT_GT(framesToLand, 25);
    EXPECT_LT(framesToLand, 40);
    EXPECT_NEAR(Position().y, controller->skinWidth, 2e-3f);

    const float startZ = Position().z;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        EXPECT_TRUE(controller->SimpleMove({0, 0, 2}));  // units per second; y of the speed is ignored
    }
    EXPECT_NEAR(Position().z - startZ, 30 * 2.0f / 60.0f, 1e-3f);
    EXPECT_NEAR(Position().y, controller->skinWidth, 2e-3f);
}

TEST_F(Controller, GetsPushedOutOfASolidItStartsIn) {
    Block("crate", {0.9f, 1, 0}, {1, 1, 1});  // overlaps the capsule by 0.1
    controller->Move({});
    EXPECT_NEAR(Position().x, -0.1f, 1e-3f);
}

TEST_F(Controller, IgnoresTriggersAndIgnoredLayersButTriggersStillHearIt) {
    GameObject* pickup = Spawn("pickup", {2, 1, 0});
    AddCollider<SphereCollider>(pickup, true);
    pickup->AddComponent<ContactJournal>(&journal);
    GameObject* ghostWall = Block("ghost", {4, 1, 0}, {1, 4, 4});
    ghostWall->SetLayer(9);
    Physics::IgnoreLayerCollision(0, 9);
    Physics::SyncTransforms();

    EXPECT_EQ(controller->Move({6, 0, 0}), CollisionFlags::None);
    EXPECT_NEAR(Position().x, 6.0f, 1e-4f);
    hero->GetTransform()->SetPosition({2, 0, 0});
    Frames(1);
    EXPECT_THAT(Take(), ::testing::ElementsAre("pickup.Enter(hero)"));
}

TEST_F(Controller, ACollidersChangeBetweenTriggerAndSolidChangesWhatBlocksIt) {
    GameObject* gate = Spawn("gate", {2, 1, 0});  // its face at x = 1.5
    auto* box = AddCollider<BoxCollider>(gate, true);
    box->size = {1, 4, 4};
    gate->SetActive(false);  // comes back into the world a trigger from the start
    gate->SetActive(true);
    const float stop = 1.5f - 0.5f - controller->skinWidth;
    struct Case {
        bool isTrigger;
        float expectedX;
    };
    for (const Case& c : {Case{true, 4.0f}, Case{false, stop}, Case{true, 4.0f}, Case{false, stop}}) {
        hero->GetTransform()->SetPosition({0, 0, 0});
        box->isTrigger = c.isTrigger;
        Physics::SyncTransforms();
        controller->Move({4, 0, 0});
        EXPECT_NEAR(Position().x, c.expectedX, 1e-3f) << (c.isTrigger ? "trigger" : "solid");
    }
    // Starting inside: only a solid pushes it out.
    gate->GetTransform()->SetPosition({0.9f, 1, 0});
    box->size = {1, 1, 1};
    box->isTrigger = true;
    hero->GetTransform()->SetPosition({0, 0, 0});
    Physics::SyncTransforms();
    controller->Move({});
    EXPECT_NEAR(Position().x, 0.0f, 1e-4f);
    box->isTrigger = false;
    Physics::SyncTransforms();
    controller->Move({});
    EXPECT_NEAR(Position().x, -0.1f, 1e-3f);
}

TEST_F(Controller, BumpsIntoAnotherController) {
    GameObject* other = Spawn("other", {3, 0, 0});
    other->AddComponent<CharacterController>();
    Frames(1);  // the physics step places the other controller
    controller->Move({5, 0, 0});
    EXPECT_NEAR(Position().x, 3.0f - 1.0f - controller->skinWidth, 1e-3f);
}

TEST_F(Controller, AnInactiveControllerDoesNotMove) {
    hero->SetActive(false);
    EXPECT_EQ(controller->Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(Position(), Vector3::Zero());
}

}  // namespace
}  // namespace engine::testing
