// Rigid bodies move at the physics step, to the last requested pose, with frozen axes held.
#include "PhysicsFixture.h"
#include "engine/physics/Rigidbody.h"

namespace engine::testing {
namespace {

// Checks that a requested move or rotation takes effect only when a frame is run, and that frozen
// axes keep the values they had before the request. The table rows feed one kinematic body through
// MovePosition with different constraint flags. The Bodies tests cover repeated requests,
// rotation, and destruction with a request still waiting. The order matters throughout:
// constraints are set and the pose requested first, then Frames(1) lets the physics step apply it.
struct ConstraintRow {
    std::string name;
    RigidbodyConstraints constraints;
    Vector3 expected;  // from (1, 2, 3) asked to move to (4, 5, 6)
};

void PrintTo(const ConstraintRow& row, std::ostream* os) {
    *os << row.name;
}

class BodyConstraints : public PhysicsTest, public ::testing::WithParamInterface<ConstraintRow> {};

TEST_P(BodyConstraints, MovePositionHoldsTheFrozenAxes) {
    GameObject* object = Spawn("body", {1, 2, 3});
    auto* body = object->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->constraints = GetParam().constraints;
    body->MovePosition({4, 5, 6});
    EXPECT_EQ(object->GetTransform()->GetPosition(), (Vector3{1, 2, 3}));  // not before the step
    Frames(1);
    EXPECT_EQ(object->GetTransform()->GetPosition(), GetParam().expected);
    // The step must use the request up; one left pending would be applied again on the next frame.
    EXPECT_FALSE(body->HasPendingMove());
}

INSTANTIATE_TEST_SUITE_P(
    Rigidbody, BodyConstraints,
    ::testing::Values(ConstraintRow{"Free", RigidbodyConstraints::None, {4, 5, 6}},
                      ConstraintRow{"FrozenY", RigidbodyConstraints::FreezePositionY, {4, 2, 6}},
                      ConstraintRow{
                          "FrozenXZ",
                          RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ,
                          {1, 5, 3}},
                      ConstraintRow{"FrozenRotationOnly", RigidbodyConstraints::FreezeRotation, {4, 5, 6}},
                      ConstraintRow{"FrozenAll", RigidbodyConstraints::FreezeAll, {1, 2, 3}}),
    [](const auto& info) { return info.param.name; });

class Bodies : public PhysicsTest {};

TEST_F(Bodies, TheLastRequestBeforeTheStepWins) {
    GameObject* object = Spawn("body", {});
    auto* body = object->AddComponent<Rigidbody>();
    body->MovePosition({1, 0, 0});
    body->MovePosition({2, 0, 0});
    Frames(1);
    EXPECT_EQ(body->GetPosition(), (Vector3{2, 0, 0}));
}

TEST_F(Bodies, MoveRotationHoldsFrozenAngles) {
    GameObject* object = Spawn("body", {});
    // A non-zero starting pitch tells holding the present angle apart from resetting it to zero: x
    // must stay 10, not become 30 or 0.
    object->GetTransform()->SetEulerAngles({10, 0, 0});
    auto* body = object->AddComponent<Rigidbody>();
    body->constraints = RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ;
    body->MoveRotation(Quaternion::Euler(30, 90, 40));
    Frames(1);
    const Vector3 euler = body->GetRotation().EulerAngles();
    EXPECT_NEAR(euler.x, 10.0f, 1e-3f);
    EXPECT_NEAR(euler.y, 90.0f, 1e-3f);
    EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
}

TEST_F(Bodies, ABodyDestroyedBeforeTheStepIsSkipped) {
    GameObject* object = Spawn("body", {});
    object->AddComponent<Rigidbody>()->MovePosition({1, 0, 0});
    // The object goes while its move is still pending, so the step passes only by running to its
    // end without that body.
    Object::DestroyImmediate(object);
    Frames(1);
    SUCCEED();
}

}  // namespace
}  // namespace engine::testing
