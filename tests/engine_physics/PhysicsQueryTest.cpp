// Ray, sphere and overlap queries: nearest hits, masks, triggers, casts that start inside,
// and the rule that queries see colliders as the physics last placed them.
#include "PhysicsFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Fires physics queries along the z axis at a scene whose hit points can be worked out by hand.
// SetUp lines up a trigger sphere, a solid box and a larger solid sphere at growing z and syncs
// them into the physics. The tests then vary origin, reach, layer mask and trigger setting, so
// that the name or distance that comes back shows which rule decided.
class Queries : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        near = Spawn("near", {0, 0, 5});
        AddCollider<BoxCollider>(near, false);  // face at z = 4.5
        far = Spawn("far", {0, 0, 10});
        AddCollider<SphereCollider>(far, false)->radius = 1.0f;  // surface at z = 9
        zone = Spawn("zone", {0, 0, 2});
        AddCollider<SphereCollider>(zone, true);  // trigger, surface at z = 1.5
        zone->SetLayer(8);
        // Queries read the shapes as last placed and no frame has run yet, so the sync does the
        // placing here.
        Physics::SyncTransforms();
    }
    GameObject* near = nullptr;
    GameObject* far = nullptr;
    GameObject* zone = nullptr;
};

std::string NameOf(const std::optional<RaycastHit>& hit) {
    return hit ? hit->collider->GetName() : "none";
}

TEST_F(Queries, RaycastFindsTheNearestColliderWithPointNormalAndDistance) {
    // The direction has length 2, yet the distance must come back as 4.5 and not 2.25: it is
    // measured in world units.
    const auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 2}, Mathf::Infinity, Physics::kAllLayers,
                                      QueryTriggerInteraction::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->GetName(), "near");
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
}

TEST_F(Queries, TriggersMasksAndReachDecideWhatIsHit) {
    const Vector3 origin{0, 0, 0};
    const Vector3 ahead{0, 0, 1};
    EXPECT_EQ(NameOf(Physics::Raycast(origin, ahead)), "zone");
    EXPECT_EQ(NameOf(Physics::Raycast(origin, ahead, 100, ~(1 << 8))), "near");
    EXPECT_EQ(NameOf(Physics::Raycast(origin, ahead, 4.4f, ~(1 << 8))), "none");
    near->SetActive(false);
    // Deactivation counts at once, with no step or sync in between, unlike a move.
    EXPECT_EQ(NameOf(Physics::Raycast(origin, ahead, 100, ~(1 << 8))), "far");
    EXPECT_EQ(NameOf(Physics::Raycast(origin, {0, 0, -1})), "none");
}

TEST_F(Queries, ACastThatStartsInsideAColliderPassesThroughIt) {
    // z = 2 is the centre of the trigger, and z = 5 in the next cast is the centre of the box.
    EXPECT_EQ(NameOf(Physics::Raycast({0, 0, 2}, {0, 0, 1})), "near");
    EXPECT_EQ(NameOf(Physics::SphereCast({0, 0, 5}, 0.1f, {0, 0, 1})), "far");
}

TEST_F(Queries, SphereCastStopsWhereTheSphereTouches) {
    // Passing beside the box: a ray would miss, a sphere of radius 0.3 grazes its edge.
    const auto ray = Physics::Raycast({0.7f, 0, 0}, {0, 0, 1}, 8.0f, ~(1 << 8));
    EXPECT_FALSE(ray);
    // The centre passes 0.2 beside the edge, so the touch comes about 0.224 before z = 4.5, at
    // about 4.276.
    const auto sphere = Physics::SphereCast({0.7f, 0, 0}, 0.3f, {0, 0, 1}, 8.0f, ~(1 << 8));
    ASSERT_TRUE(sphere);
    EXPECT_EQ(sphere->collider->GetName(), "near");
    // The sphere meets the edge x = 0.5, z = 4.5 when its centre is 0.3 from it.
    EXPECT_NEAR(sphere->distance, 4.5f - std::sqrt(0.09f - 0.04f), 1e-3f);
}

TEST_F(Queries, OverlapSphereListsCollidersInCreationOrder) {
    GameObject* pillar = Spawn("pillar", {1, 0, 3});
    AddCollider<CapsuleCollider>(pillar, false);
    Physics::SyncTransforms();
    std::vector<std::string> names;
    // From z = 3.5 the box face and the trigger surface are both 1 away and the far sphere 5.5, so
    // a radius of 1.6 leaves only that sphere out.
    for (Collider* c : Physics::OverlapSphere({0, 0, 3.5f}, 1.6f)) names.push_back(c->GetName());
    EXPECT_THAT(names, ElementsAre("near", "zone", "pillar"));
    names.clear();
    for (Collider* c :
         Physics::OverlapSphere({0, 0, 3.5f}, 1.6f, Physics::kAllLayers, QueryTriggerInteraction::Ignore)) {
        names.push_back(c->GetName());
    }
    EXPECT_THAT(names, ElementsAre("near", "pillar"));
}

TEST_F(Queries, MovesShowAfterTheNextStepOrASync) {
    near->GetTransform()->SetPosition({0, 0, 3});
    // The box stands at z = 3 by now, but the ray still meets its old face; the sync brings that
    // to 3 - 0.5 = 2.5.
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, ~(1 << 8))->distance, 4.5f, 1e-3f);
    Physics::SyncTransforms();
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, ~(1 << 8))->distance, 2.5f, 1e-3f);
    near->GetTransform()->SetPosition({0, 0, 6});
    Frames(1);
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, ~(1 << 8))->distance, 5.5f, 1e-3f);
}

TEST_F(Queries, DegenerateQueriesFindNothing) {
    // The trigger lies straight ahead, so it is the zero direction, or the negative reach or
    // radius below, that empties the cast results.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, -1.0f));
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, -1.0f, {0, 0, 1}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, -1.0f).empty());
}

}  // namespace
}  // namespace engine::testing
