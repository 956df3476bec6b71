// Signed angles between directions, degree trigonometry and angle stepping.
#include <gtest/gtest.h>

#include "engine/math/Vector3.h"
#include "framework/AngleUtils.h"
#include "framework/MathUtils.h"

namespace {

using engine::Vector3;

// Runs tables and single values through the angle helpers to pin down their signs, units, wrapping
// and behaviour at the edges.
TEST(VectorAngle, IsNegativeWhenTheSecondLiesCounterClockwise) {
    struct Row {
        Vector3 from, to;
        float expected;
    };
    // Only x and y count: the rows with z of 7 and 9 give the same angles as flat ones. Opposite
    // directions give +180, and a zero vector gives 0.
    const Row rows[] = {
        {{1, 0, 0}, {0, 1, 0}, -90},  {{0, 1, 0}, {1, 0, 0}, 90}, {{1, 0, 0}, {2, 0, 7}, 0},
        {{1, 0, 0}, {-3, 0, 0}, 180}, {{0, 0, 0}, {1, 0, 0}, 0},  {{1, 0, 0}, {1, 1, 0}, -45},
        {{0, 2, 0}, {-1, 0, 9}, -90},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << row.from.x << "," << row.from.y << " -> " << row.to.x << "," << row.to.y);
        EXPECT_NEAR(AngleUtils::VectorAngle(row.from, row.to), row.expected, 1e-4f);
    }
}

TEST(AngleUtilsBearing, MatchesMyUtils) {
    EXPECT_EQ(AngleUtils::getAngle(1, 1), 45.0f);
    EXPECT_EQ(AngleUtils::getAngle(Vector3(0, 0, -1)), 180.0f);
    // Digits past the second are cut towards zero; rounding would give -1.24.
    EXPECT_EQ(AngleUtils::GetFloat2(-1.239f), -1.23f);
}

TEST(MathUtilsTrig, TakesDegrees) {
    EXPECT_FLOAT_EQ(MathUtils::Sin(90), 1.0f);
    EXPECT_FLOAT_EQ(MathUtils::Cos(0), 1.0f);
    EXPECT_NEAR(MathUtils::Sin(30), 0.5f, 1e-6f);
    EXPECT_NEAR(MathUtils::Cos(180), -1.0f, 1e-6f);
}

TEST(MathUtilsMoveTowardsAngle, TakesTheShorterWayAndLandsOnTheTarget) {
    struct Row {
        float current, target, maxDelta, expected;
    };
    // From 350 to 10 the short way is +20 across 360, so a step of 5 gives 355. A step that
    // reaches the target returns the target as given: 355 to 5 by 20 yields 5, not 365.
    const Row rows[] = {
        {350, 10, 5, 355}, {10, 350, 5, 5},  {0, 3, 5, 3},   {355, 5, 20, 5},
        {0, 90, 30, 30},   {0, 180, 10, 10}, {720, 0, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.current << " -> " << row.target << " by " << row.maxDelta);
        EXPECT_FLOAT_EQ(MathUtils::MoveTowardsAngle(row.current, row.target, row.maxDelta), row.expected);
    }
}

}  // namespace
