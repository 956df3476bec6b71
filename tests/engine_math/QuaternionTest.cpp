// Quaternion conventions: which way each axis turns, the z-x-y Euler order and its
// round trip, look rotations, interpolation and inverse.
#include <gtest/gtest.h>

#include "tests/engine_math/MathExpect.h"

namespace engine {
namespace {

using testing::ExpectAngleNear;
using testing::ExpectSameRotation;
using testing::ExpectVectorNear;

// Holds one case of turning a vector: the rotation, the input, the expected output and a label for
// the trace. The first two tests use such rows to settle the direction of turn and the Euler
// order, and later ones build on those conventions, often using Euler angles as the expected
// value. Rotations are compared up to sign, because a quaternion and its negative turn vectors
// alike. Angles are in degrees throughout, and a product applies its right-hand rotation first.
struct RotationRow {
    Quaternion rotation;
    Vector3 input;
    Vector3 expected;
    const char* name;
};

TEST(Quaternion, AxisRotationsFollowTheLeftHandRule) {
    const RotationRow rows[] = {
        {Quaternion::Euler(0.0f, 90.0f, 0.0f), Vector3::Forward(), Vector3::Right(),
         "yaw 90: forward -> right"},
        {Quaternion::Euler(90.0f, 0.0f, 0.0f), Vector3::Forward(), Vector3::Down(),
         "pitch 90: forward -> down"},
        {Quaternion::Euler(0.0f, 0.0f, 90.0f), Vector3::Right(), Vector3::Up(), "roll 90: right -> up"},
        {Quaternion::Euler(0.0f, 0.0f, 90.0f), Vector3::Up(), Vector3::Left(), "roll 90: up -> left"},
        {Quaternion::Euler(0.0f, -90.0f, 0.0f), Vector3::Forward(), Vector3::Left(),
         "yaw -90: forward -> left"},
        {Quaternion::Euler(0.0f, 180.0f, 0.0f), Vector3::Forward(), Vector3::Back(),
         "yaw 180: forward -> back"},
        {Quaternion::Euler(90.0f, 0.0f, 0.0f), Vector3::Up(), Vector3::Forward(), "pitch 90: up -> forward"},
        {Quaternion::AngleAxis(90.0f, Vector3::Up()), Vector3::Forward(), Vector3::Right(), "axis up 90"},
        {Quaternion::AngleAxis(120.0f, Vector3::One()), Vector3::Right(), Vector3::Up(), "axis (1,1,1) 120"},
        {Quaternion::Identity(), {1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 3.0f}, "identity"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The 120 degree turn about (1, 1, 1) carries x to y, y to z and z to x. That axis is not
        // of unit length, so the row also shows that the axis is normalised on the way in.
        ExpectVectorNear(row.rotation * row.input, row.expected);
    }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    const RotationRow rows[] = {
        // x takes up to forward, then y takes forward to right.
        {Quaternion::Euler(90.0f, 90.0f, 0.0f), Vector3::Up(), Vector3::Right(), "x then y"},
        // z takes right to up, which y leaves alone.
        {Quaternion::Euler(0.0f, 90.0f, 90.0f), Vector3::Right(), Vector3::Up(), "z then y"},
        // z takes right to up, then x takes up to forward.
        {Quaternion::Euler(90.0f, 0.0f, 90.0f), Vector3::Right(), Vector3::Forward(), "z then x"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectVectorNear(row.rotation * row.input, row.expected);
    }
    const Vector3 angles(30.0f, 40.0f, 50.0f);
    // Read from the right, the product turns about z, then x, then y, matching the single call.
    // Three different non-zero angles make any other order give a different rotation.
    ExpectSameRotation(Quaternion::Euler(angles), Quaternion::Euler(0.0f, angles.y, 0.0f) *
                                                      Quaternion::Euler(angles.x, 0.0f, 0.0f) *
                                                      Quaternion::Euler(0.0f, 0.0f, angles.z));
}

TEST(Quaternion, EulerAnglesRoundTripToCanonicalAngles) {
    const struct {
        Vector3 input;
        Vector3 expected;
    } rows[] = {
        {{10.0f, 20.0f, 30.0f}, {10.0f, 20.0f, 30.0f}},
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{-10.0f, -20.0f, -30.0f}, {350.0f, 340.0f, 330.0f}},
        {{300.0f, 200.0f, 100.0f}, {300.0f, 200.0f, 100.0f}},
        {{360.0f, 720.0f, -360.0f}, {0.0f, 0.0f, 0.0f}},
        {{0.0f, 359.0f, 0.0f}, {0.0f, 359.0f, 0.0f}},
        {{89.0f, 45.0f, 10.0f}, {89.0f, 45.0f, 10.0f}},
        // Pitch past vertical comes back as the equivalent upright triple.
        {{180.0f, 0.0f, 0.0f}, {0.0f, 180.0f, 180.0f}},
        {{100.0f, 0.0f, 0.0f}, {80.0f, 180.0f, 180.0f}},
        // Gimbal lock: looking straight down or up, the turn about the vertical is all y.
        {{90.0f, 30.0f, 0.0f}, {90.0f, 30.0f, 0.0f}},
        {{90.0f, 30.0f, 40.0f}, {90.0f, 350.0f, 0.0f}},
        {{270.0f, 10.0f, 20.0f}, {270.0f, 30.0f, 0.0f}},
        {{-90.0f, 0.0f, 45.0f}, {270.0f, 45.0f, 0.0f}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << "Euler(" << row.input.x << ", " << row.input.y << ", " << row.input.z << ")");
        const Quaternion q = Quaternion::Euler(row.input);
        const Vector3 angles = q.EulerAngles();
        // The expected angles are one canonical triple out of several for the same rotation. At
        // pitch 90, y and z turn about the same line and merge as y - z, so 30 and 40 give -10, or
        // 350. At pitch 270 they merge as y + z, so 10 and 20 give 30.
        ExpectAngleNear(angles.x, row.expected.x, 1e-3f);
        ExpectAngleNear(angles.y, row.expected.y, 1e-3f);
        ExpectAngleNear(angles.z, row.expected.z, 1e-3f);
        // Whatever triple came back has to rebuild the original rotation, which also covers rows
        // where the angles differ from the input.
        ExpectSameRotation(Quaternion::Euler(angles), q);
    }
}

TEST(Quaternion, EulerAnglesStayInRangeAndRebuildTheRotation) {
    // A sweep that includes the steps just either side of gimbal lock.
    const float pitches[] = {0.0f, 37.0f, 89.99f, 90.0f, 90.01f, 143.0f, 180.0f, 269.99f, 270.0f, 311.0f};
    for (const float x : pitches) {
        for (float y = -180.0f; y <= 360.0f; y += 45.0f) {
            for (float z = -90.0f; z <= 360.0f; z += 75.0f) {
                const Quaternion q = Quaternion::Euler(x, y, z);
                const Vector3 angles = q.EulerAngles();
                for (int axis = 0; axis < 3; ++axis) {
                    ASSERT_GE(angles[axis], 0.0f) << x << " " << y << " " << z;
                    // This is a plain numeric check with 360 excluded. The circular comparison
                    // used above would accept 360 in place of 0 and miss a range error.
                    ASSERT_LT(angles[axis], 360.0f) << x << " " << y << " " << z;
                }
                // The rebuilt rotation is compared, not the angles, since near gimbal lock a tiny
                // change in the rotation can shift y and z by a lot while their combined turn
                // hardly moves.
                ASSERT_LT(Quaternion::Angle(Quaternion::Euler(angles), q), 2e-3f)
                    << x << " " << y << " " << z;
            }
        }
    }
}

TEST(Quaternion, LookRotationKnownValues) {
    const struct {
        Vector3 forward, up;
        Quaternion expected;
        const char* name;
    } rows[] = {
        {Vector3::Forward(), Vector3::Up(), Quaternion::Identity(), "forward"},
        {Vector3::Right(), Vector3::Up(), Quaternion::Euler(0.0f, 90.0f, 0.0f), "right"},
        {Vector3::Back(), Vector3::Up(), Quaternion::Euler(0.0f, 180.0f, 0.0f), "back"},
        {{1.0f, 0.0f, 1.0f}, Vector3::Up(), Quaternion::Euler(0.0f, 45.0f, 0.0f), "diagonal, unnormalised"},
        {Vector3::Forward(), Vector3::Right(), Quaternion::Euler(0.0f, 0.0f, -90.0f), "rolled by its up"},
        {{0.0f, -1.0f, 1.0f}, Vector3::Up(), Quaternion::Euler(45.0f, 0.0f, 0.0f), "looking down 45"},
        {Vector3::Down(), Vector3::Up(), Quaternion::Euler(90.0f, 0.0f, 0.0f), "forward parallel to up"},
        {Vector3::Zero(), Vector3::Up(), Quaternion::Identity(), "zero forward"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Forward may have any length. When it is parallel to up, the up vector cannot fix the
        // roll, and straight down comes out as a pure 90 degree pitch. A zero forward gives no
        // direction at all and yields identity.
        ExpectSameRotation(Quaternion::LookRotation(row.forward, row.up), row.expected);
    }
}

TEST(Quaternion, LookRotationAimsForwardAndKeepsUpInPlane) {
    const Vector3 forward(2.0f, 1.0f, -3.0f);
    // This up is deliberately not perpendicular to forward, so it can only be followed as closely
    // as the aim allows.
    const Vector3 up(0.3f, 1.0f, 0.2f);
    const Quaternion q = Quaternion::LookRotation(forward, up);
    ExpectVectorNear(q * Vector3::Forward(), forward.Normalized());
    const Vector3 rotatedUp = q * Vector3::Up();
    // The cross product is normal to the plane of up and forward, so a zero dot product puts the
    // rotated up in that plane. The check below then rules out the upside-down solution, which
    // lies in the same plane.
    EXPECT_NEAR(Vector3::Dot(rotatedUp, Vector3::Cross(up, forward)), 0.0f, 1e-5f);
    EXPECT_GT(Vector3::Dot(rotatedUp, up), 0.0f);
}

TEST(Quaternion, SlerpFollowsTheShorterArc) {
    ExpectSameRotation(Quaternion::Slerp(Quaternion::Identity(), Quaternion::Euler(0.0f, 90.0f, 0.0f), 0.5f),
                       Quaternion::Euler(0.0f, 45.0f, 0.0f));
    // From 10 to 350 the short way is 20 degrees through 0. The half angles are 5 and 175, so the
    // quaternions have a negative dot product, cos 170, and one must be negated or the blend would
    // go the long way through 180.
    ExpectSameRotation(
        Quaternion::Slerp(Quaternion::Euler(0.0f, 10.0f, 0.0f), Quaternion::Euler(0.0f, 350.0f, 0.0f), 0.5f),
        Quaternion::Identity());
    // Inside 0..1 the clamped and unclamped forms must agree, here between turns about different
    // axes.
    ExpectSameRotation(
        Quaternion::Slerp(Quaternion::Euler(30.0f, 0.0f, 0.0f), Quaternion::Euler(0.0f, 0.0f, 60.0f), 0.25f),
        Quaternion::SlerpUnclamped(Quaternion::Euler(30.0f, 0.0f, 0.0f), Quaternion::Euler(0.0f, 0.0f, 60.0f),
                                   0.25f));
    // t is clamped by Slerp and not by SlerpUnclamped.
    ExpectSameRotation(Quaternion::Slerp(Quaternion::Identity(), Quaternion::Euler(0.0f, 90.0f, 0.0f), 2.0f),
                       Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // Twice the way along a 90 degree arc carries on past the end to 180.
    ExpectSameRotation(
        Quaternion::SlerpUnclamped(Quaternion::Identity(), Quaternion::Euler(0.0f, 90.0f, 0.0f), 2.0f),
        Quaternion::Euler(0.0f, 180.0f, 0.0f));
    // Halfway, normalised linear interpolation agrees with the true arc.
    ExpectSameRotation(Quaternion::Lerp(Quaternion::Identity(), Quaternion::Euler(0.0f, 90.0f, 0.0f), 0.5f),
                       Quaternion::Euler(0.0f, 45.0f, 0.0f));
}

TEST(Quaternion, SlerpMovesAtConstantAngularSpeed) {
    const Quaternion from = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    const Quaternion to = Quaternion::Euler(80.0f, -40.0f, 5.0f);
    const float total = Quaternion::Angle(from, to);
    for (const float t : {0.1f, 0.3f, 0.7f}) {
        SCOPED_TRACE(::testing::Message() << "t " << t);
        // The angle covered must be proportional to t. Normalised linear interpolation matches
        // only at the ends and halfway, so t values of 0.1, 0.3 and 0.7 tell the two apart.
        EXPECT_NEAR(Quaternion::Angle(from, Quaternion::Slerp(from, to, t)), total * t, 1e-2f);
    }
}

TEST(Quaternion, AngleAxisRoundTrips) {
    const struct {
        float angle;
        Vector3 axis;
    } rows[] = {
        {90.0f, Vector3::Up()},     {30.0f, {1.0f, 2.0f, 3.0f}},   {270.0f, Vector3::Right()},
        {0.5f, Vector3::Forward()}, {179.0f, {-1.0f, 0.0f, 1.0f}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "angle " << row.angle);
        float angle = 0.0f;
        Vector3 axis;
        // The angle is not reduced to the shorter turn: 270 about right comes back as 270, not as
        // 90 about left. The axis comes back at unit length whatever length went in.
        Quaternion::AngleAxis(row.angle, row.axis).ToAngleAxis(angle, axis);
        EXPECT_NEAR(angle, row.angle, 1e-3f);
        ExpectVectorNear(axis, row.axis.Normalized());
    }
    // The impossible starting value shows that the call writes the angle even when there is no
    // turn.
    float angle = -1.0f;
    Vector3 axis;
    Quaternion::Identity().ToAngleAxis(angle, axis);
    EXPECT_FLOAT_EQ(angle, 0.0f);
    // Identity has no axis of its own, so a fixed unit axis is returned that callers can use
    // without a zero check.
    ExpectVectorNear(axis, Vector3::Right());
    // A zero axis cannot be normalised; the result is no rotation, whatever the angle.
    ExpectSameRotation(Quaternion::AngleAxis(45.0f, Vector3::Zero()), Quaternion::Identity());
}

TEST(Quaternion, FromToRotationTurnsOneDirectionIntoAnother) {
    const struct {
        Vector3 from, to;
    } rows[] = {
        {Vector3::Forward(), Vector3::Right()},    {Vector3::Right(), Vector3::Right()},
        {Vector3::Right(), Vector3::Left()},       {Vector3::Up(), Vector3::Down()},
        {{1.0f, 2.0f, 3.0f}, {-3.0f, 0.5f, 2.0f}}, {{0.0f, 0.0f, 5.0f}, {0.0f, 2.0f, 0.0f}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << "from (" << row.from.x << ", " << row.from.y << ", " << row.from.z << ")");
        const Quaternion q = Quaternion::FromToRotation(row.from, row.to);
        // Only directions count, so lengths 5 and 2 make no difference. For opposite directions
        // the cross product is zero and any perpendicular axis will do, so the test checks where
        // the vector ends up and not which axis was chosen.
        ExpectVectorNear(q * row.from.Normalized(), row.to.Normalized());
        // The turn must be no larger than the angle between the two directions, which rules out an
        // extra twist about the target that the check above cannot see.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), Vector3::Angle(row.from, row.to), 1e-2f);
    }
    ExpectSameRotation(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Right()),
                       Quaternion::Euler(0.0f, 90.0f, 0.0f));
}

TEST(Quaternion, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(25.0f, -70.0f, 140.0f);
    const Vector3 v(1.0f, -2.0f, 0.5f);
    ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::Identity());
    ExpectSameRotation(Quaternion::Inverse(q) * q, Quaternion::Identity());
    // Applied after the rotation, the inverse has to bring back the vector itself, including its
    // length.
    ExpectVectorNear(Quaternion::Inverse(q) * (q * v), v);
}

TEST(Quaternion, ProductAppliesTheRightOperandFirst) {
    const Quaternion a = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    const Quaternion b = Quaternion::Euler(90.0f, 0.0f, 0.0f);
    const Vector3 v(0.3f, 0.4f, 1.0f);
    // Grouping must not matter: turning by the product equals turning by the right operand and
    // then by the left.
    ExpectVectorNear((a * b) * v, a * (b * v));
    // b takes up to forward, a then takes forward to right.
    ExpectVectorNear((a * b) * Vector3::Up(), Vector3::Right());
}

TEST(Quaternion, AngleAndRotateTowards) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0.0f, 10.0f, 0.0f), Quaternion::Euler(0.0f, 50.0f, 0.0f)),
                40.0f, 1e-3f);
    // In single precision the cosine of so small a half angle rounds to 1, and an arc cosine would
    // then report 0. The tolerance of 1e-4 is a hundred times smaller than the angle, so that
    // result fails.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0.0f, 0.0f, 0.01f)), 0.01f,
                1e-4f);
    // The angle is the shortest turn, so 270 one way counts as 90 the other.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0.0f, 270.0f, 0.0f)), 90.0f,
                1e-3f);
    ExpectSameRotation(
        Quaternion::RotateTowards(Quaternion::Identity(), Quaternion::Euler(0.0f, 90.0f, 0.0f), 30.0f),
        Quaternion::Euler(0.0f, 30.0f, 0.0f));
    // A step larger than the remaining 90 degrees stops on the target instead of swinging past it.
    ExpectSameRotation(
        Quaternion::RotateTowards(Quaternion::Identity(), Quaternion::Euler(0.0f, 90.0f, 0.0f), 500.0f),
        Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // Two ways of building the same turn must compare equal, while one degree of difference must
    // not.
    EXPECT_TRUE(Quaternion::Euler(0.0f, 90.0f, 0.0f) == Quaternion::AngleAxis(90.0f, Vector3::Up()));
    EXPECT_TRUE(Quaternion::Euler(0.0f, 90.0f, 0.0f) != Quaternion::Euler(0.0f, 91.0f, 0.0f));
}

}  // namespace
}  // namespace engine
