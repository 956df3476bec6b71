// Scalar helpers: wrapping, angle differences, stepping, rounding and the damped follow.
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Holds one case of a two-argument scalar function: the arguments in call order, then the result.
// The wrapping and angle tests loop over tables of these, while the later ones use their own row
// shapes or direct calls. The damped-follow tests differ in that a velocity variable is passed by
// reference and carried from one call to the next, so they check position and velocity together,
// over one step or many frames.
struct ScalarRow {
    float a;
    float b;
    float expected;
};

TEST(Mathf, RepeatWrapsIntoZeroToLength) {
    const ScalarRow rows[] = {{370.0f, 360.0f, 10.0f}, {-10.0f, 360.0f, 350.0f}, {720.0f, 360.0f, 0.0f},
                              {5.5f, 2.0f, 1.5f},      {-0.5f, 1.0f, 0.5f},      {0.0f, 3.0f, 0.0f},
                              {-1e-8f, 360.0f, 0.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "Repeat(" << row.a << ", " << row.b << ")");
        const float wrapped = Mathf::Repeat(row.a, row.b);
        EXPECT_NEAR(wrapped, row.expected, 1e-5f);
        // The upper end is excluded. For -1e-8 and length 360, adding the length gives exactly 360
        // in single precision, so a plain wrap would return the length itself; the expected answer
        // is 0.
        EXPECT_LT(wrapped, row.b);
    }
}

TEST(Mathf, PingPongBouncesBetweenZeroAndLength) {
    const ScalarRow rows[] = {{0.0f, 3.0f, 0.0f}, {2.0f, 3.0f, 2.0f}, {3.0f, 3.0f, 3.0f}, {4.0f, 3.0f, 2.0f},
                              {6.0f, 3.0f, 0.0f}, {7.0f, 3.0f, 1.0f}, {-1.0f, 3.0f, 1.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "PingPong(" << row.a << ", " << row.b << ")");
        // The pattern repeats every two lengths: with length 3, 4 is one past the top and comes
        // back to 2, and 7 is one past a full cycle of 6 and gives 1. Negative input mirrors, so
        // -1 also gives 1.
        EXPECT_NEAR(Mathf::PingPong(row.a, row.b), row.expected, 1e-5f);
    }
}

TEST(Mathf, DeltaAngleIsShortestSignedTurn) {
    const ScalarRow rows[] = {{10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f},  {0.0f, 180.0f, 180.0f},
                              {0.0f, -180.0f, 180.0f}, {1080.0f, 90.0f, 90.0f}, {0.0f, 190.0f, -170.0f},
                              {-90.0f, 90.0f, 180.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "DeltaAngle(" << row.a << ", " << row.b << ")");
        // The result lies above -180 and up to 180 inclusive: 10 to 350 is 340, or -20 the short
        // way. A half turn is reported as +180 even when the target is -180.
        EXPECT_NEAR(Mathf::DeltaAngle(row.a, row.b), row.expected, 1e-4f);
    }
}

TEST(Mathf, AngleInterpolationGoesTheShortWayRound) {
    // The result is the start plus part of the short turn, 350 + 20 * 0.5, and is not wrapped back
    // to 0.
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 2.0f), 370.0f, 1e-4f);  // t is clamped to 1
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(10.0f, 350.0f, 5.0f), 5.0f, 1e-4f);
    // Within the step the target itself comes back, not an equivalent angle.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(Mathf, MoveTowardsStepsWithoutOvershoot) {
    const struct {
        float current, target, maxDelta, expected;
    } rows[] = {{0.0f, 10.0f, 3.0f, 3.0f},
                {0.0f, 10.0f, 20.0f, 10.0f},
                {10.0f, 0.0f, 3.0f, 7.0f},
                {0.0f, 10.0f, -1.0f, -1.0f},
                {5.0f, 5.0f, 0.0f, 5.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.current << " -> " << row.target << " by " << row.maxDelta);
        // A negative step moves away from the target, so 0 towards 10 by -1 gives -1. A step
        // longer than the gap stops on the target.
        EXPECT_FLOAT_EQ(Mathf::MoveTowards(row.current, row.target, row.maxDelta), row.expected);
    }
}

TEST(Mathf, RoundingSendsHalvesToEvenNeighbour) {
    const struct {
        float value;
        int round, floor, ceil;
    } rows[] = {{2.5f, 2, 2, 3}, {3.5f, 4, 3, 4}, {-2.5f, -2, -3, -2}, {-3.5f, -4, -4, -3},
                {1.4f, 1, 1, 2}, {1.6f, 2, 1, 2}, {-1.6f, -2, -2, -1}, {0.0f, 0, 0, 0},
                {7.0f, 7, 7, 7}, {0.5f, 0, 0, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "value " << row.value);
        // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4, and -2.5 gives -2.
        // Floor and ceiling go by the number line, not by magnitude: -2.5 floors to -3.
        EXPECT_EQ(Mathf::RoundToInt(row.value), row.round);
        EXPECT_EQ(Mathf::FloorToInt(row.value), row.floor);
        EXPECT_EQ(Mathf::CeilToInt(row.value), row.ceil);
    }
}

TEST(Mathf, InterpolationAndClampingHelpers) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // With equal ends there is no span to divide by, and the answer is 0 rather than NaN.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Clamp(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(-3, 0, 10), 0);
    // Zero counts as positive, so the sign is never 0 here.
    EXPECT_FLOAT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Sign(-0.1f), -1.0f);
    // Near 1 the added 1e-7 rounds to one float step, which must still count as equal.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(SmoothDamp, FirstStepMatchesTheSpring) {
    float velocity = 0.0f;
    const float position = Mathf::SmoothDamp(0.0f, 10.0f, velocity, 1.0f, Mathf::Infinity, 0.1f);
    // omega = 2, decay = 1 / (1 + 0.2 + 0.48 * 0.04 + 0.235 * 0.008).
    const float decay = 1.0f / 1.22108f;
    // The gap of 10 grows by omega * 10 * 0.1 = 2, giving 12 to decay; the position comes to about
    // 0.173. The velocity is omega * 2 = 4 times the same decay, about 3.276.
    EXPECT_NEAR(position, 10.0f - 12.0f * decay, 1e-4f);
    EXPECT_NEAR(velocity, 4.0f * decay, 1e-4f);
}

TEST(SmoothDamp, SettlesOnTargetWithoutPassingIt) {
    float position = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        position = Mathf::SmoothDamp(position, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        // There is no tolerance here: even a tiny overshoot on any of the 600 frames, ten seconds
        // in all, fails.
        ASSERT_LE(position, 10.0f) << "frame " << frame;
    }
    EXPECT_NEAR(position, 10.0f, 1e-3f);
    EXPECT_NEAR(velocity, 0.0f, 1e-2f);
}

TEST(SmoothDamp, MaxSpeedCapsTheApproach) {
    float position = 0.0f;
    float velocity = 0.0f;
    const float dt = 1.0f / 60.0f;
    for (int frame = 0; frame < 60; ++frame) {
        const float before = position;
        position = Mathf::SmoothDamp(position, 1000.0f, velocity, 0.1f, 5.0f, dt);
        // A speed of 5 allows about 0.083 per frame, with one percent spare for rounding. Over 60
        // frames that keeps the total near 5, below the final bound of 6, although the target is
        // 1000 away.
        ASSERT_LE(position - before, 5.0f * dt * 1.01f) << "frame " << frame;
    }
    EXPECT_LT(position, 6.0f);
}

TEST(SmoothDamp, ZeroDeltaTimeChangesNothing) {
    // Starting at the target matters as well as starting away from it: a velocity worked out by
    // dividing by the time step would be 0 / 0 there, and the exact comparison below fails on NaN.
    for (const float current : {0.0f, 10.0f}) {
        SCOPED_TRACE(::testing::Message() << "current " << current);
        float velocity = 2.5f;
        EXPECT_EQ(Mathf::SmoothDamp(current, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), current);
        EXPECT_EQ(velocity, 2.5f);
    }
}

}  // namespace
}  // namespace engine
