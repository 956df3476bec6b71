// Vector3 conventions: left-handed cross product, angles in degrees, stepping,
// spherical interpolation and projections.
#include <gtest/gtest.h>

#include "tests/engine_math/MathExpect.h"

namespace engine {
namespace {

using testing::ExpectVectorNear;

// The component formula gives (2*6 - 3*5, 3*4 - 1*6, 1*5 - 2*4) = (-3, 6, -3) for the general row.
// The named rows tie that formula to the axes, with forward as +z, and swapping the operands flips
// the sign.
TEST(Vector3, CrossProductIsLeftHanded) {
    const struct {
        Vector3 a, b, expected;
        const char* name;
    } rows[] = {
        {Vector3::Right(), Vector3::Up(), Vector3::Forward(), "right x up = forward"},
        {Vector3::Up(), Vector3::Forward(), Vector3::Right(), "up x forward = right"},
        {Vector3::Forward(), Vector3::Right(), Vector3::Up(), "forward x right = up"},
        {Vector3::Up(), Vector3::Right(), Vector3::Back(), "up x right = back"},
        {{1.0f, 2.0f, 3.0f}, {4.0f, 5.0f, 6.0f}, {-3.0f, 6.0f, -3.0f}, "general"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectVectorNear(Vector3::Cross(row.a, row.b), row.expected);
    }
}

TEST(Vector3, AngleIsUnsignedDegrees) {
    const struct {
        Vector3 from, to;
        float expected;
    } rows[] = {
        {Vector3::Right(), Vector3::Up(), 90.0f},
        {Vector3::Right(), Vector3::Left(), 180.0f},
        {Vector3::Right(), {1.0f, 1.0f, 0.0f}, 45.0f},
        {{3.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -0.5f}, 90.0f},
        {Vector3::Zero(), Vector3::Right(), 0.0f},
        // Small angles survive where the arc cosine of a dot product would give 0.
        {Vector3::Right(), {1.0f, 1e-3f, 0.0f}, 0.0572957f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "expected " << row.expected);
        EXPECT_NEAR(Vector3::Angle(row.from, row.to), row.expected, 1e-4f);
    }
}

// The sign comes from the side of the turn the axis points to: forward to right is 90 about up,
// and the same pair is -90 about down. Swapping the axis or the operands therefore flips the
// result.
TEST(Vector3, SignedAngleFollowsTheAxis) {
    const struct {
        Vector3 from, to, axis;
        float expected;
    } rows[] = {
        {Vector3::Forward(), Vector3::Right(), Vector3::Up(), 90.0f},
        {Vector3::Forward(), Vector3::Left(), Vector3::Up(), -90.0f},
        {Vector3::Forward(), Vector3::Right(), Vector3::Down(), -90.0f},
        {Vector3::Right(), Vector3::Up(), Vector3::Forward(), 90.0f},
        {Vector3::Forward(), Vector3::Forward(), Vector3::Up(), 0.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "expected " << row.expected);
        EXPECT_NEAR(Vector3::SignedAngle(row.from, row.to, row.axis), row.expected, 1e-4f);
    }
}

// The step is a distance along the line to the target: 2.5 of a length of 5 ends halfway, and 10
// ends on the target without overshooting. Equal points must not divide by their zero distance. A
// negative step moves away from the target, here from z 0 to z -1.
TEST(Vector3, MoveTowardsStopsOnTarget) {
    const struct {
        Vector3 current, target;
        float maxDelta;
        Vector3 expected;
    } rows[] = {
        {Vector3::Zero(), {10.0f, 0.0f, 0.0f}, 3.0f, {3.0f, 0.0f, 0.0f}},
        {Vector3::Zero(), {3.0f, 4.0f, 0.0f}, 10.0f, {3.0f, 4.0f, 0.0f}},
        {Vector3::Zero(), {3.0f, 4.0f, 0.0f}, 2.5f, {1.5f, 2.0f, 0.0f}},
        {Vector3::One(), Vector3::One(), 1.0f, Vector3::One()},
        {Vector3::Zero(), {0.0f, 0.0f, 2.0f}, -1.0f, {0.0f, 0.0f, -1.0f}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "max delta " << row.maxDelta);
        ExpectVectorNear(Vector3::MoveTowards(row.current, row.target, row.maxDelta), row.expected);
    }
}

TEST(Vector3, SlerpTurnsDirectionAndBlendsLength) {
    const float half = std::sqrt(0.5f);
    // Halfway through a quarter turn is 45 degrees, so both components are the square root of 0.5,
    // about 0.7071. A straight blend would give 0.5 each and a vector shorter than 1.
    ExpectVectorNear(Vector3::Slerp(Vector3::Right(), Vector3::Forward(), 0.5f), {half, 0.0f, half});
    // Length goes 2 -> 4 linearly while the direction turns.
    ExpectVectorNear(Vector3::Slerp({2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 4.0f}, 0.5f),
                     {3.0f * half, 0.0f, 3.0f * half});
    // The clamped form treats 3 as 1 and stops at the end direction.
    ExpectVectorNear(Vector3::Slerp(Vector3::Right(), Vector3::Forward(), 3.0f), Vector3::Forward());
    // Without the clamp the factor scales the turn: 2 times 90 degrees is 180, which carries right
    // past forward to left.
    ExpectVectorNear(Vector3::SlerpUnclamped(Vector3::Right(), Vector3::Forward(), 2.0f), Vector3::Left(),
                     1e-5f);
    // Opposite directions still give a unit vector at right angles halfway.
    const Vector3 across = Vector3::Slerp(Vector3::Right(), Vector3::Left(), 0.5f);
    // Opposite directions fix no single plane to turn in, so these checks accept whichever
    // perpendicular is chosen and test just its length and its right angle to the start.
    EXPECT_NEAR(across.Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(across, Vector3::Right()), 0.0f, 1e-5f);
}

TEST(Vector3, RotateTowardsStepsInRadians) {
    const float half = std::sqrt(0.5f);
    // The third argument limits the turn in radians, unlike the degrees Angle returns, and the
    // fourth limits the change in length. A quarter of PI covers half of the 90 degree turn.
    ExpectVectorNear(Vector3::RotateTowards(Vector3::Right(), Vector3::Forward(), Mathf::PI / 4.0f, 0.0f),
                     {half, 0.0f, half});
    // The two limits work separately: 10 radians is more than the turn needs, so the direction
    // arrives exactly, while the length may grow by just 1, from 1 to 2 instead of 3.
    ExpectVectorNear(Vector3::RotateTowards(Vector3::Right(), {0.0f, 0.0f, 3.0f}, 10.0f, 1.0f),
                     {0.0f, 0.0f, 2.0f});
}

TEST(Vector3, ProjectionsAndReflection) {
    const Vector3 v(3.0f, 4.0f, 5.0f);
    // The vector projected onto need not be unit length: the dot product 8 over the squared length
    // 4 gives 2, and 2 times (0, 2, 0) is (0, 4, 0).
    ExpectVectorNear(Vector3::Project(v, {0.0f, 2.0f, 0.0f}), {0.0f, 4.0f, 0.0f});
    // A zero direction has squared length 0, so it must be caught before the division.
    ExpectVectorNear(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
    ExpectVectorNear(Vector3::ProjectOnPlane(v, Vector3::Up()), {3.0f, 0.0f, 5.0f});
    ExpectVectorNear(Vector3::Reflect({1.0f, -1.0f, 0.0f}, Vector3::Up()), {1.0f, 1.0f, 0.0f});
    // Length 10 is scaled by one half to reach 5, keeping the direction. The next case has length
    // 1, below the limit, and must not be stretched.
    ExpectVectorNear(Vector3::ClampMagnitude({0.0f, 6.0f, 8.0f}, 5.0f), {0.0f, 3.0f, 4.0f});
    ExpectVectorNear(Vector3::ClampMagnitude({0.0f, 0.6f, 0.8f}, 5.0f), {0.0f, 0.6f, 0.8f});
}

TEST(Vector3, NormalizeAndApproximateEquality) {
    ExpectVectorNear(Vector3(0.0f, 3.0f, 4.0f).Normalized(), {0.0f, 0.6f, 0.8f});
    // A vector this short counts as having no direction and becomes zero instead of being scaled
    // up to length 1.
    EXPECT_EQ(Vector3(1e-6f, 0.0f, 0.0f).Normalized(), Vector3::Zero());
    Vector3 v(0.0f, 0.0f, 2.0f);
    v.Normalize();
    EXPECT_EQ(v, Vector3::Forward());
    // Equality has a tolerance: a difference of about 1e-6 passes and one of 1e-4 does not.
    // EXPECT_EQ on Vector3 uses this operator, so it is not a bitwise comparison.
    EXPECT_TRUE(Vector3(1.0f, 2.0f, 3.0f) == Vector3(1.0f, 2.0f, 3.000001f));
    EXPECT_TRUE(Vector3(1.0f, 2.0f, 3.0f) != Vector3(1.0f, 2.0f, 3.0001f));
}

TEST(Vector3, PlanarValuesConvert) {
    // Copy initialisation compiles here only because the widening is implicit; it fills z with 0.
    // Going back to Vector2 drops z.
    const Vector3 widened = Vector2(1.0f, 2.0f);
    ExpectVectorNear(widened, {1.0f, 2.0f, 0.0f});
    const Vector2 narrowed(Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(narrowed, Vector2(1.0f, 2.0f));
    EXPECT_FLOAT_EQ(Vector3(1.0f, 2.0f, 3.0f)[2], 3.0f);
}

TEST(Vector3, TextHasTwoDecimals) {
    EXPECT_EQ(Vector3(0.0f, 12.7f, -18.0f).ToString(), "(0.00, 12.70, -18.00)");
    // The float nearest to 1.005 lies slightly below it, so two decimals give 1.00 and not 1.01.
    EXPECT_EQ(Vector2(1.005f, -2.5f).ToString(), "(1.00, -2.50)");
    EXPECT_EQ(Quaternion::Identity().ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)");
}

// In the plane no axis is needed, as the sign follows from the turn itself. Exactly opposite
// vectors could be read either way and must give 180, not -180. A zero vector gives 0.
TEST(Vector2, SignedAngleIsPositiveCounterClockwise) {
    const struct {
        Vector2 from, to;
        float expected;
    } rows[] = {
        {Vector2::Right(), Vector2::Up(), 90.0f},    {Vector2::Up(), Vector2::Right(), -90.0f},
        {Vector2::Right(), Vector2::Left(), 180.0f}, {Vector2::Right(), {1.0f, -1.0f}, -45.0f},
        {Vector2::Zero(), Vector2::Up(), 0.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "expected " << row.expected);
        EXPECT_NEAR(Vector2::SignedAngle(row.from, row.to), row.expected, 1e-4f);
        // The unsigned angle has to equal the size of the signed one, so each row checks both
        // functions.
        EXPECT_NEAR(Vector2::Angle(row.from, row.to), std::fabs(row.expected), 1e-4f);
    }
}

TEST(Vector2, PlanarHelpers) {
    using testing::ExpectVectorNear;
    // The perpendicular is turned 90 degrees counter-clockwise, matching the positive direction of
    // SignedAngle; a clockwise turn would give down.
    ExpectVectorNear(Vector2::Perpendicular(Vector2::Right()), Vector2::Up());
    ExpectVectorNear(Vector2::Reflect({1.0f, -1.0f}, Vector2::Up()), {1.0f, 1.0f});
    ExpectVectorNear(Vector2::MoveTowards(Vector2::Zero(), {3.0f, 4.0f}, 2.5f), {1.5f, 2.0f});
    ExpectVectorNear(Vector2::ClampMagnitude({6.0f, 8.0f}, 5.0f), {3.0f, 4.0f});
    ExpectVectorNear(Vector2(3.0f, 4.0f).Normalized(), {0.6f, 0.8f});
    // The product of two vectors is taken per component, 2*4 and 3*5, and is not a dot product.
    ExpectVectorNear(Vector2(2.0f, 3.0f) * Vector2(4.0f, 5.0f), {8.0f, 15.0f});
    EXPECT_FLOAT_EQ(Vector2::Distance({1.0f, 1.0f}, {4.0f, 5.0f}), 5.0f);
}

}  // namespace
}  // namespace engine
