// Overlap tests of every shape pair: a table of placed cases (rotated boxes included)
// and seeded random scenes checked against slower independent computations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/detail/ClosestPoints.h"
#include "engine/physics/detail/ShapeOverlap.h"

using namespace engine;
using namespace engine::detail;

namespace {

// Checks ShapesOverlap and SegmentBoxDistanceSquared against answers found another way. Table rows
// hold pairs placed just inside or just outside contact, and each is tested in both orders. Random
// box pairs are compared with a separating-axis test on projected corners, and random segments
// with the smallest distance over many sampled points. The two references are slow and simple, so
// that a mistake in the code under test is unlikely to be repeated in them.
struct OverlapRow {
    std::string name;
    WorldShape a;
    WorldShape b;
    bool overlaps;
};

WorldShape UnitCube(Vector3 center, Quaternion rotation = Quaternion::Identity()) {
    return WorldShape::Box(center, rotation, {0.5f, 0.5f, 0.5f});
}

// Touching counts as overlapping: spheres of radius 1 with centres 2 apart expect true. Many rows
// come in pairs that straddle the limit. The cube's corner is 0.4 * sqrt(3) = 0.693 from a sphere
// at 0.9 on each axis, beyond its radius of 0.6, but only 0.520 from one at 0.8.
std::vector<OverlapRow> OverlapRows() {
    // The turn swings a cube edge out to 0.7071 along x. Two cubes, one of them turned, therefore
    // meet at 0.5 + 0.7071 = 1.2071, between the 1.19 and 1.21 of the table. The sphere rows with
    // this rotation would give the opposite answer if it were ignored: the sphere at x = 0.9 is
    // 0.193 from the turned cube but 0.4 from an unturned one, with a radius of 0.25.
    const Quaternion yaw45 = Quaternion::Euler(0.0f, 45.0f, 0.0f);
    return {
        {"SpheresApart", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({2.1f, 0, 0}, 1), false},
        {"SpheresTouching", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({2, 0, 0}, 1), true},
        {"SphereNearBoxCornerOutside", WorldShape::Sphere({0.9f, 0.9f, 0.9f}, 0.6f), UnitCube({}), false},
        {"SphereNearBoxCornerInside", WorldShape::Sphere({0.8f, 0.8f, 0.8f}, 0.6f), UnitCube({}), true},
        {"SphereOnRotatedBoxFace", WorldShape::Sphere({0.9f, 0, 0}, 0.25f), UnitCube({}, yaw45), true},
        {"SphereBesideRotatedBoxFlat", WorldShape::Sphere({0.55f, 0, 0.55f}, 0.1f), UnitCube({}, yaw45),
         false},
        {"SphereInsideBox", WorldShape::Sphere({0.1f, 0, 0}, 0.1f), UnitCube({}), true},
        {"SphereBesideCapsuleSide", WorldShape::Sphere({0.9f, 0.5f, 0}, 0.5f),
         WorldShape::Capsule({0, -1, 0}, {0, 1, 0}, 0.5f), true},
        {"SphereAboveCapsuleCap", WorldShape::Sphere({0, 2.1f, 0}, 0.5f),
         WorldShape::Capsule({0, -1, 0}, {0, 1, 0}, 0.5f), false},
        {"CapsulesCrossing", WorldShape::Capsule({-1, 0, 0}, {1, 0, 0}, 0.1f),
         WorldShape::Capsule({0, 0.15f, -1}, {0, 0.15f, 1}, 0.1f), true},
        {"CapsulesCrossingApart", WorldShape::Capsule({-1, 0, 0}, {1, 0, 0}, 0.1f),
         WorldShape::Capsule({0, 0.25f, -1}, {0, 0.25f, 1}, 0.1f), false},
        {"CapsulesParallelApart", WorldShape::Capsule({0, 0, 0}, {0, 2, 0}, 0.4f),
         WorldShape::Capsule({1, 0, 0}, {1, 2, 0}, 0.4f), false},
        {"CapsuleThroughBox", WorldShape::Capsule({-3, 0, 0}, {3, 0, 0}, 0.05f), UnitCube({}), true},
        {"CapsulePassingBoxEdge", WorldShape::Capsule({-3, 0.8f, 0.8f}, {3, 0.8f, 0.8f}, 0.4f), UnitCube({}),
         false},
        {"CapsuleGrazingBoxEdge", WorldShape::Capsule({-3, 0.7f, 0.7f}, {3, 0.7f, 0.7f}, 0.3f), UnitCube({}),
         true},
        {"BoxesAxisAlignedApart", UnitCube({1.01f, 0, 0}), UnitCube({}), false},
        {"BoxesAxisAlignedTouching", UnitCube({1.0f, 0, 0}), UnitCube({}), true},
        {"RotatedBoxCornerMissesBox", UnitCube({1.21f, 0, 0}, yaw45), UnitCube({}), false},
        {"RotatedBoxCornerReachesBox", UnitCube({1.19f, 0, 0}, yaw45), UnitCube({}), true},
        {"CirclesApart", WorldShape::Circle({0, 0, 0}, 1), WorldShape::Circle({1.5f, 1.5f, 0}, 1), false},
        {"CirclesOverlap", WorldShape::Circle({0, 0, 0}, 1), WorldShape::Circle({1.4f, 1.4f, 0}, 1), true},
        {"CircleMissesRotatedPlanarBoxCorner", WorldShape::Circle({0.9f, 0, 0}, 0.15f),
         WorldShape::PlanarBox({0, 0, 0}, 45.0f, {0.5f, 0.5f, 0}), false},
        {"CircleReachesRotatedPlanarBoxCorner", WorldShape::Circle({0.9f, 0, 0}, 0.25f),
         WorldShape::PlanarBox({0, 0, 0}, 45.0f, {0.5f, 0.5f, 0}), true},
        {"CircleBesidePlanarBoxCorner", WorldShape::Circle({0.6f, 0.6f, 0}, 0.1f),
         WorldShape::PlanarBox({0, 0, 0}, 0.0f, {0.5f, 0.5f, 0}), false},
        {"PlanarBoxesRotatedApart", WorldShape::PlanarBox({1.25f, 0, 0}, 45.0f, {0.5f, 0.5f, 0}),
         WorldShape::PlanarBox({0, 0, 0}, 0.0f, {0.5f, 0.5f, 0}), false},
        {"PlanarBoxesRotatedOverlap", WorldShape::PlanarBox({1.15f, 0, 0}, 45.0f, {0.5f, 0.5f, 0}),
         WorldShape::PlanarBox({0, 0, 0}, 0.0f, {0.5f, 0.5f, 0}), true},
        {"PlanarNeverMeetsSolid", WorldShape::Circle({0, 0, 0}, 1), WorldShape::Sphere({0, 0, 0}, 1), false},
    };
}

void PrintTo(const OverlapRow& row, std::ostream* os) {
    *os << row.name;
}

class ShapeOverlapTable : public ::testing::TestWithParam<OverlapRow> {};

// Generic separating-axis test on the corners of both boxes, axes built from scratch.
bool BoxesOverlapByCorners(const WorldShape& a, const WorldShape& b) {
    auto corners = [](const WorldShape& box) {
        std::vector<Vector3> points;
        for (int i = 0; i < 8; ++i) {
            // The three low bits of i choose the sign on x, y and z, so 0 to 7 visits each corner
            // once; i = 5 gives +x, -y, +z.
            points.push_back(box.ToWorld({(i & 1 ? 1.0f : -1.0f) * box.halfExtents.x,
                                          (i & 2 ? 1.0f : -1.0f) * box.halfExtents.y,
                                          (i & 4 ? 1.0f : -1.0f) * box.halfExtents.z}));
        }
        return points;
    };
    const std::vector<Vector3> pa = corners(a);
    const std::vector<Vector3> pb = corners(b);
    // Boxes are apart exactly when their projections separate on one of these axes: three face
    // normals from each box and up to nine cross products of their edges.
    std::vector<Vector3> axes(a.axes, a.axes + 3);
    axes.insert(axes.end(), b.axes, b.axes + 3);
    for (const Vector3& u : a.axes) {
        for (const Vector3& v : b.axes) {
            const Vector3 c = Vector3::Cross(u, v);
            // Nearly parallel edges have a cross product close to zero, whose direction is mostly
            // rounding error. Leaving it out loses nothing, since the face normals cover that
            // case.
            if (c.SqrMagnitude() > 1e-8f) axes.push_back(c.Normalized());
        }
    }
    for (const Vector3& axis : axes) {
        float minA = 1e30f, maxA = -1e30f, minB = 1e30f, maxB = -1e30f;
        for (const Vector3& p : pa) {
            minA = std::min(minA, Vector3::Dot(p, axis));
            maxA = std::max(maxA, Vector3::Dot(p, axis));
        }
        for (const Vector3& p : pb) {
            minB = std::min(minB, Vector3::Dot(p, axis));
            maxB = std::max(maxB, Vector3::Dot(p, axis));
        }
        // One axis with a space between the projections proves the boxes apart. The strict
        // comparison lets touching boxes count as overlapping, as in the table.
        if (maxA < minB || maxB < minA) return false;
    }
    return true;
}

float PointBoxDistance(const WorldShape& box, Vector3 p) {
    return (ClosestPointOnBox(box, p) - p).Magnitude();
}

Quaternion RandomRotation(std::mt19937& rng) {
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    return Quaternion::Euler(angle(rng), angle(rng), angle(rng));
}

}  // namespace

// Swapping the arguments must not change the answer, including for pairs of different kinds such
// as a sphere and a box.
TEST_P(ShapeOverlapTable, AgreesInBothOrders) {
    const OverlapRow& row = GetParam();
    EXPECT_EQ(ShapesOverlap(row.a, row.b), row.overlaps);
    EXPECT_EQ(ShapesOverlap(row.b, row.a), row.overlaps);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeOverlapTable, ::testing::ValuesIn(OverlapRows()),
                         [](const auto& info) { return info.param.name; });

TEST(ShapeOverlap, RotatedBoxesAgreeWithCornerProjection) {
    std::mt19937 rng(17);
    std::uniform_real_distribution<float> offset(-2.0f, 2.0f);
    std::uniform_real_distribution<float> half(0.1f, 1.0f);
    int overlapping = 0;
    for (int i = 0; i < 4000; ++i) {
        const WorldShape a = WorldShape::Box({}, RandomRotation(rng), {half(rng), half(rng), half(rng)});
        const WorldShape b = WorldShape::Box({offset(rng), offset(rng), offset(rng)}, RandomRotation(rng),
                                             {half(rng), half(rng), half(rng)});
        const bool expected = BoxesOverlapByCorners(a, b);
        overlapping += expected ? 1 : 0;
        ASSERT_EQ(ShapesOverlap(a, b), expected) << "case " << i;
    }
    // At least a tenth of the 4000 cases must fall on each side; otherwise a function that gave
    // one constant answer could come close to passing.
    EXPECT_GT(overlapping, 400);
    EXPECT_LT(overlapping, 3600);
}

TEST(ShapeOverlap, SegmentBoxDistanceMatchesDenseSampling) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> coordinate(-3.0f, 3.0f);
    for (int i = 0; i < 500; ++i) {
        const WorldShape box = WorldShape::Box({}, RandomRotation(rng), {0.5f, 1.0f, 0.25f});
        const Vector3 a{coordinate(rng), coordinate(rng), coordinate(rng)};
        const Vector3 b{coordinate(rng), coordinate(rng), coordinate(rng)};
        Vector3 onSegment;
        Vector3 onBox;
        // The call also fills in the closest point on the segment and on the box, which are
        // checked below.
        const float exact = std::sqrt(SegmentBoxDistanceSquared(box, a, b, onSegment, onBox));
        float sampled = 1e30f;
        for (int s = 0; s <= 2000; ++s) {
            sampled = std::min(sampled, PointBoxDistance(box, Vector3::LerpUnclamped(a, b, s / 2000.0f)));
        }
        // Sampled points lie on the segment, so none can be nearer than the true minimum; the
        // margin only absorbs rounding.
        ASSERT_LE(exact, sampled + 1e-4f) << "case " << i;
        // A segment is at most 6 * sqrt(3), about 10.4 units long, so 2000 steps are at most
        // 0.0052 apart. The nearest sample is within half a step, 0.0026, of the closest point,
        // and the distance can be off by no more than that.
        ASSERT_NEAR(exact, sampled, 5e-3f) << "case " << i;
        // The two returned points must themselves be the reported distance apart, so that they
        // cannot belong to different candidates.
        ASSERT_NEAR((onSegment - onBox).Magnitude(), exact, 1e-4f) << "case " << i;
    }
}
