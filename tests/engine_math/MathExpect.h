// Tolerant comparisons for the math tests: single precision results are checked
// component by component so a failure shows which axis is off.
#pragma once

#include <gtest/gtest.h>

#include "engine/math/Math.h"

namespace engine::testing {

inline void ExpectVectorNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

inline void ExpectVectorNear(Vector2 actual, Vector2 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
}

inline void ExpectVectorNear(Vector4 actual, Vector4 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
    EXPECT_NEAR(actual.w, expected.w, tolerance) << "w";
}

// q and -q are the same rotation, so compare up to sign.
inline void ExpectSameRotation(Quaternion actual, Quaternion expected, float tolerance = 1e-5f) {
    const float sign = Quaternion::Dot(actual, expected) < 0.0f ? -1.0f : 1.0f;
    EXPECT_NEAR(actual.x * sign, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y * sign, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z * sign, expected.z, tolerance) << "z";
    EXPECT_NEAR(actual.w * sign, expected.w, tolerance) << "w";
}

// Angles compared on the circle: 359.9999 is near 0.
inline void ExpectAngleNear(float actual, float expected, float toleranceDegrees) {
    EXPECT_NEAR(Mathf::DeltaAngle(actual, expected), 0.0f, toleranceDegrees) << actual << " vs " << expected;
}

inline void ExpectMatrixNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-5f) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_NEAR(actual.Get(row, column), expected.Get(row, column), tolerance)
                << "row " << row << " column " << column;
        }
    }
}

}  // namespace engine::testing
