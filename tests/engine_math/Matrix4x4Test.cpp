// Matrix4x4 conventions: column-major storage, TRS composition, inverse, and the
// left-handed projections (camera looking down +z) used for screen conversions.
#include <gtest/gtest.h>

#include "tests/engine_math/MathExpect.h"

namespace engine {
namespace {

using testing::ExpectMatrixNear;
using testing::ExpectVectorNear;

// Describes one placement as position, Euler angles in degrees and scale, from which the tests
// build matrices. Matrix results are compared with the same motion worked out by quaternion and
// vector arithmetic, so the two routes check each other. Later tests follow a point from world to
// view to clip space and back. Products apply their right-hand factor first, and projections need
// the divide by w that the affine point transform leaves out.
struct TransformRow {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// Shared by the composition and inverse tests. The rows go from identity through a plain turn to
// uneven scale and a mirrored x axis, where the determinant is negative.
constexpr TransformRow kTransforms[] = {
    {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
    {{1.0f, 2.0f, 3.0f}, {0.0f, 90.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
    {{-4.0f, 0.5f, 10.0f}, {30.0f, 45.0f, 60.0f}, {2.0f, 3.0f, 0.5f}},
    {{0.0f, -7.0f, 2.0f}, {90.0f, 10.0f, 0.0f}, {-1.0f, 1.0f, 1.0f}},
};

TEST(Matrix4x4, StorageIsColumnMajor) {
    const Matrix4x4 t = Matrix4x4::Translate({1.0f, 2.0f, 3.0f});
    // An element sits at column * 4 + row, so the translation column starts at index 12. A
    // row-major layout would put these values at 3, 7 and 11.
    EXPECT_FLOAT_EQ(t.m[12], 1.0f);
    EXPECT_FLOAT_EQ(t.m[13], 2.0f);
    EXPECT_FLOAT_EQ(t.m[14], 3.0f);
    EXPECT_FLOAT_EQ(t.Get(0, 3), 1.0f);
    ExpectVectorNear(t.GetColumn(3), Vector4(1.0f, 2.0f, 3.0f, 1.0f));
    // The last entry of row 0 is the x translation, not part of the rotation.
    ExpectVectorNear(t.GetRow(0), Vector4(1.0f, 0.0f, 0.0f, 1.0f));
    ExpectMatrixNear(t.Transpose().Transpose(), t);
    EXPECT_FLOAT_EQ(t.Transpose().Get(3, 0), 1.0f);

    Matrix4x4 m;
    m.SetRow(1, {5.0f, 6.0f, 7.0f, 8.0f});
    EXPECT_FLOAT_EQ(m.m[1 * 4 + 1], 6.0f);
    // Row 1 and column 2 cross at one element, where 10 replaces the earlier 7. The 8 in column 3
    // must survive, showing that the column write touched nothing beside it.
    m.SetColumn(2, {9.0f, 10.0f, 11.0f, 12.0f});
    EXPECT_FLOAT_EQ(m.Get(1, 2), 10.0f);
    EXPECT_FLOAT_EQ(m.Get(1, 3), 8.0f);
}

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
    // The origin isolates the translation, since scale and rotation leave it in place. The uneven
    // last point exposes a wrong order of scale and rotation.
    const Vector3 points[] = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.3f, -2.0f, 5.0f}};
    for (const auto& row : kTransforms) {
        SCOPED_TRACE(::testing::Message()
                     << "euler (" << row.euler.x << ", " << row.euler.y << ", " << row.euler.z << ")");
        const Quaternion rotation = Quaternion::Euler(row.euler);
        const Matrix4x4 trs = Matrix4x4::TRS(row.position, rotation, row.scale);
        ExpectMatrixNear(trs, Matrix4x4::Translate(row.position) * Matrix4x4::Rotate(rotation) *
                                  Matrix4x4::Scale(row.scale));
        for (const Vector3 p : points) {
            const Vector3 expected = row.position + rotation * Vector3::Scale(row.scale, p);
            ExpectVectorNear(trs.MultiplyPoint3x4(p), expected, 1e-4f);
            // The bottom row of such a matrix is 0, 0, 0, 1, so w is 1 and the dividing version
            // must give the same point.
            ExpectVectorNear(trs.MultiplyPoint(p), expected, 1e-4f);
        }
        // Directions take scale and rotation but no translation.
        ExpectVectorNear(trs.MultiplyVector(Vector3::Forward()),
                         rotation * Vector3::Scale(row.scale, Vector3::Forward()), 1e-5f);
    }
}

TEST(Matrix4x4, ParentTimesChildComposesLikeNestedTransforms) {
    const Quaternion parentRotation = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    const Quaternion childRotation = Quaternion::Euler(0.0f, 0.0f, 90.0f);
    const Matrix4x4 parent = Matrix4x4::TRS({10.0f, 0.0f, 0.0f}, parentRotation, {2.0f, 2.0f, 2.0f});
    const Matrix4x4 child = Matrix4x4::TRS({0.0f, 0.0f, 1.0f}, childRotation, Vector3::One());
    const Matrix4x4 world = parent * child;
    // The child sits 2 units along the parent's forward (world right) from the parent.
    ExpectVectorNear(world.MultiplyPoint3x4(Vector3::Zero()), {12.0f, 0.0f, 0.0f});
    // Its right axis is rolled to the parent's up, then scaled by 2.
    ExpectVectorNear(world.MultiplyVector(Vector3::Right()), {0.0f, 2.0f, 0.0f});
    // The product is again a single position, rotation and scale because the parent's scale is
    // uniform. An uneven parent scale under a rotated child can add shear, which no such triple
    // can express.
    ExpectMatrixNear(world,
                     Matrix4x4::TRS({12.0f, 0.0f, 0.0f}, parentRotation * childRotation, {2.0f, 2.0f, 2.0f}),
                     1e-5f);
}

TEST(Matrix4x4, InverseTimesMatrixIsIdentity) {
    std::vector<Matrix4x4> matrices;
    for (const auto& row : kTransforms) {
        matrices.push_back(Matrix4x4::TRS(row.position, Quaternion::Euler(row.euler), row.scale));
    }
    matrices.push_back(Matrix4x4::Perspective(60.0f, 16.0f / 9.0f, 0.3f, 1000.0f));
    matrices.push_back(Matrix4x4::Ortho(-5.0f, 5.0f, -8.0f, 8.0f, 0.1f, 50.0f));
    // A general matrix: its last row is not 0, 0, 0, 1, so an inverse that assumed an affine input
    // would fail. It is matrix 6 in the trace, after four placements at 0 to 3 and the two
    // projections.
    matrices.push_back(Matrix4x4({2.0f, 1.0f, 0.0f, 3.0f}, {0.5f, -1.0f, 4.0f, 0.0f},
                                 {1.0f, 1.0f, 1.0f, 1.0f}, {-2.0f, 0.0f, 3.0f, 5.0f}));
    for (size_t i = 0; i < matrices.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "matrix " << i);
        ExpectMatrixNear(matrices[i].Inverse() * matrices[i], Matrix4x4::Identity(), 1e-4f);
        // Both orders are checked, so the result must serve as an inverse on either side.
        ExpectMatrixNear(matrices[i] * matrices[i].Inverse(), Matrix4x4::Identity(), 1e-4f);
    }
}

TEST(Matrix4x4, InverseOfSingularMatrixIsZero) {
    const Matrix4x4 flat = Matrix4x4::Scale({1.0f, 0.0f, 1.0f});
    EXPECT_FLOAT_EQ(flat.Determinant(), 0.0f);
    // Flattening y loses information, so no inverse exists. The result is exactly zero, with no
    // tolerance, rather than infinities from dividing by a zero determinant.
    ExpectMatrixNear(flat.Inverse(), Matrix4x4::Zero(), 0.0f);
}

TEST(Matrix4x4, DeterminantIsTheVolumeScale) {
    EXPECT_NEAR(Matrix4x4::Scale({2.0f, 3.0f, 4.0f}).Determinant(), 24.0f, 1e-5f);
    // Rotation and translation keep volume, so only the scale counts: 2 * 3 * 4 = 24.
    EXPECT_NEAR(Matrix4x4::TRS({5.0f, 6.0f, 7.0f}, Quaternion::Euler(20.0f, 30.0f, 40.0f), {2.0f, 3.0f, 4.0f})
                    .Determinant(),
                24.0f, 1e-4f);
    // A mirror flips handedness, which shows as a negative sign.
    EXPECT_NEAR(Matrix4x4::Scale({-1.0f, 1.0f, 1.0f}).Determinant(), -1.0f, 1e-6f);
}

TEST(Matrix4x4, InverseTrsTakesWorldPointsToLocal) {
    for (const auto& row : kTransforms) {
        SCOPED_TRACE(::testing::Message() << "position (" << row.position.x << ", " << row.position.y << ", "
                                          << row.position.z << ")");
        const Quaternion rotation = Quaternion::Euler(row.euler);
        const Matrix4x4 localToWorld = Matrix4x4::TRS(row.position, rotation, row.scale);
        const Vector3 local(0.25f, -1.5f, 3.0f);
        // The world point is worked out without the matrix, so an error in building it cannot
        // cancel against its own inverse.
        const Vector3 world = row.position + rotation * Vector3::Scale(row.scale, local);
        ExpectVectorNear(localToWorld.Inverse().MultiplyPoint3x4(world), local, 1e-4f);
    }
}

TEST(Matrix4x4, PerspectiveMapsTheLeftHandedFrustumToClipCube) {
    // 90 degrees vertical, twice as wide as high, near 1, far 100.
    const Matrix4x4 projection = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 100.0f);
    const struct {
        Vector3 view;
        Vector3 expected;
        const char* name;
    } rows[] = {
        {{0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, -1.0f}, "centre of near plane"},
        {{0.0f, 0.0f, 100.0f}, {0.0f, 0.0f, 1.0f}, "centre of far plane"},
        {{2.0f, 1.0f, 1.0f}, {1.0f, 1.0f, -1.0f}, "top right of near plane"},
        {{-200.0f, -100.0f, 100.0f}, {-1.0f, -1.0f, 1.0f}, "bottom left of far plane"},
        {{4.0f, 2.0f, 2.0f}, {1.0f, 1.0f, 2.0f / 198.0f}, "top right at depth 2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // With a 90 degree view the half height equals the depth, and the half width is twice
        // that. Depth is not linear: at z = 2 it is 101/99 - 200/(99 * 2) = 2/198, already past
        // the middle of the -1 to 1 range although the far plane is at 100.
        ExpectVectorNear(projection.MultiplyPoint(row.view), row.expected, 1e-5f);
    }
    const Vector4 clip = projection * Vector4(Vector3(0.0f, 0.0f, 50.0f), 1.0f);
    EXPECT_FLOAT_EQ(clip.w, 50.0f);  // w carries the view depth
}

TEST(Matrix4x4, OrthoMapsTheBoxToClipCube) {
    const Matrix4x4 projection = Matrix4x4::Ortho(-4.0f, 6.0f, -1.0f, 3.0f, 0.5f, 20.5f);
    ExpectVectorNear(projection.MultiplyPoint({-4.0f, -1.0f, 0.5f}), {-1.0f, -1.0f, -1.0f});
    ExpectVectorNear(projection.MultiplyPoint({6.0f, 3.0f, 20.5f}), {1.0f, 1.0f, 1.0f});
    // The box centre is (1, 1, 10.5), halfway between each pair of bounds. Depth is linear here,
    // unlike in the perspective case.
    ExpectVectorNear(projection.MultiplyPoint({1.0f, 1.0f, 10.5f}), {0.0f, 0.0f, 0.0f});
}

TEST(Matrix4x4, LookAtInverseIsAViewLookingDownPlusZ) {
    const Vector3 eye(0.0f, 10.0f, -10.0f);
    const Vector3 target(0.0f, 0.0f, 0.0f);
    const Matrix4x4 cameraToWorld = Matrix4x4::LookAt(eye, target, Vector3::Up());
    // The look-at matrix places the camera in the world, so it has to be inverted before it can
    // serve as a view matrix.
    ExpectMatrixNear(cameraToWorld, Matrix4x4::TRS(eye, Quaternion::LookRotation(target - eye, Vector3::Up()),
                                                   Vector3::One()));
    const Matrix4x4 worldToView = cameraToWorld.Inverse();
    const float distance = Vector3::Distance(eye, target);
    // The target lies straight ahead on +z at the eye distance, the square root of 200 or about
    // 14.14.
    ExpectVectorNear(worldToView.MultiplyPoint3x4(target), {0.0f, 0.0f, distance}, 1e-4f);
    // Seen by a camera pitched down 45 degrees, world up leans back toward the camera.
    const float half = std::sqrt(0.5f);
    ExpectVectorNear(worldToView.MultiplyVector(Vector3::Up()), {0.0f, half, -half});
    // Projected, the target lands in the middle of the screen.
    const Matrix4x4 viewProjection = Matrix4x4::Perspective(60.0f, 0.5f, 0.3f, 100.0f) * worldToView;
    const Vector3 ndc = viewProjection.MultiplyPoint(target);
    EXPECT_NEAR(ndc.x, 0.0f, 1e-5f);
    EXPECT_NEAR(ndc.y, 0.0f, 1e-5f);
    EXPECT_GT(ndc.z, -1.0f);
    EXPECT_LT(ndc.z, 1.0f);
    // And back: the inverse takes the screen centre at the target's depth to the target.
    ExpectVectorNear(viewProjection.Inverse().MultiplyPoint(ndc), target, 1e-3f);
}

TEST(Matrix4x4, PointOnTheEyePlaneIsNotDividedByZero) {
    const Matrix4x4 projection = Matrix4x4::Perspective(60.0f, 1.0f, 0.3f, 100.0f);
    // The view depth is 0, so w is 0 and an unguarded divide would give infinities. Only
    // finiteness is required; the values themselves are left open.
    const Vector3 result = projection.MultiplyPoint({1.0f, 1.0f, 0.0f});
    EXPECT_TRUE(std::isfinite(result.x) && std::isfinite(result.y) && std::isfinite(result.z));
}

TEST(Matrix4x4, RotateAgreesWithQuaternionRotation) {
    const Quaternion q = Quaternion::Euler(15.0f, 250.0f, -35.0f);
    const Vector3 v(1.0f, 2.0f, 3.0f);
    // A w of 0 makes the full four-component product ignore translation, so it must match the
    // direction transform and the quaternion.
    ExpectVectorNear(Matrix4x4::Rotate(q).MultiplyVector(v), q * v, 1e-5f);
    ExpectVectorNear(Matrix4x4::Rotate(q) * Vector4(v, 0.0f), Vector4(q * v, 0.0f), 1e-5f);
}

}  // namespace
}  // namespace engine
