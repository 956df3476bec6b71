// Overlap tests: rounded shapes through their cores' closest points, boxes through the
// separating-axis test (15 axes in 3D, 4 in the plane).
#include "engine/physics/detail/ShapeOverlap.h"

#include <cmath>
#include <utility>

#include "engine/physics/detail/ClosestPoints.h"

namespace engine::detail {
namespace {

// Guards the cross-product axes of nearly parallel box edges (they degenerate to zero).
constexpr float kAxisEpsilon = 1e-6f;

bool IsRounded(ShapeKind kind) {
    return kind == ShapeKind::Sphere || kind == ShapeKind::Capsule;
}

// The radii are added to one reach and compared as squares, which spares a square root. Two
// spheres skip the segment search because their cores are single points: with radii 1 and 0.5 and
// centres 1.5 apart, 2.25 <= 2.25 counts as overlapping.
bool RoundedRounded(const WorldShape& a, const WorldShape& b) {
    if (a.kind == ShapeKind::Sphere && b.kind == ShapeKind::Sphere) {
        const float reach = a.radius + b.radius;
        return (a.center - b.center).SqrMagnitude() <= reach * reach;
    }
    Vector3 onA;
    Vector3 onB;
    ClosestPointsOfSegments(a.segmentA, a.segmentB, b.segmentA, b.segmentB, onA, onB);
    const float reach = a.radius + b.radius;
    return (onA - onB).SqrMagnitude() <= reach * reach;
}

bool RoundedBox(const WorldShape& rounded, const WorldShape& box) {
    if (rounded.kind == ShapeKind::Sphere) {
        return (ClosestPointOnBox(box, rounded.center) - rounded.center).SqrMagnitude() <=
               rounded.radius * rounded.radius;
    }
    Vector3 onSegment;
    Vector3 onBox;
    return SegmentBoxDistanceSquared(box, rounded.segmentA, rounded.segmentB, onSegment, onBox) <=
           rounded.radius * rounded.radius;
}

// Works in a's frame: r holds the cosines between a's and b's axes, t the centre offset along a's
// axes. The first axis with a gap ends the test, so true means that none of them separates the
// boxes.
bool BoxBox(const WorldShape& a, const WorldShape& b) {
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Vector3::Dot(a.axes[i], b.axes[j]);
            // The small addition only widens the reaches below. When two edges are parallel, their
            // cross product vanishes and both sides of that comparison are near zero, where
            // rounding alone could otherwise report a gap.
            absR[i][j] = std::fabs(r[i][j]) + kAxisEpsilon;
        }
    }
    const Vector3 offset = b.center - a.center;
    const float t[3] = {Vector3::Dot(offset, a.axes[0]), Vector3::Dot(offset, a.axes[1]),
                        Vector3::Dot(offset, a.axes[2])};
    const Vector3& ea = a.halfExtents;
    const Vector3& eb = b.halfExtents;

    for (int i = 0; i < 3; ++i) {
        // Along its own axis a reaches exactly ea[i], while b's reach sums the shares of its three
        // half extents. For aligned boxes with half extents 1 and 0.5, an offset of 1.6 exceeds
        // 1.5 and separates them; 1.4 does not.
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::fabs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        // Turns the offset from a's axes onto b's axis j, reusing the cosines.
        const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tj) > ra + eb[j]) return false;
    }
    // Axes a_i x b_j.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            // The axis is perpendicular to a_i and b_j, so those two half extents contribute
            // nothing and only the other two of each box count. It is not normalised: its length
            // scales distance, ra and rb alike.
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float distance = std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
            if (distance > ra + rb) return false;
        }
    }
    return true;
}

// Depth is ignored: circles at different z still overlap.
bool CircleCircle(const WorldShape& a, const WorldShape& b) {
    const float dx = a.center.x - b.center.x;
    const float dy = a.center.y - b.center.y;
    const float reach = a.radius + b.radius;
    return dx * dx + dy * dy <= reach * reach;
}

bool CirclePlanarBox(const WorldShape& circle, const WorldShape& box) {
    const Vector3 nearest = ClosestPointOnBox(box, circle.center);
    const float dx = nearest.x - circle.center.x;
    const float dy = nearest.y - circle.center.y;
    return dx * dx + dy * dy <= circle.radius * circle.radius;
}

// Half the width of a planar box seen along axis.
float PlanarReach(const WorldShape& box, Vector3 axis) {
    return std::fabs(Vector3::Dot(box.axes[0], axis)) * box.halfExtents.x +
           std::fabs(Vector3::Dot(box.axes[1], axis)) * box.halfExtents.y;
}

bool PlanarBoxPlanarBox(const WorldShape& a, const WorldShape& b) {
    const Vector3 offset = b.center - a.center;
    // Opposite sides share a normal, so two axes per box suffice.
    for (const Vector3& axis : {a.axes[0], a.axes[1], b.axes[0], b.axes[1]}) {
        if (std::fabs(Vector3::Dot(offset, axis)) > PlanarReach(a, axis) + PlanarReach(b, axis)) return false;
    }
    return true;
}

}  // namespace

bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
    // From here on both shapes have the same dimension, so asking a alone decides for both.
    if (a.IsPlanar() != b.IsPlanar()) return false;
    if (a.IsPlanar()) {
        if (a.kind == ShapeKind::Circle && b.kind == ShapeKind::Circle) return CircleCircle(a, b);
        if (a.kind == ShapeKind::Circle) return CirclePlanarBox(a, b);
        // Overlap is symmetric, so the arguments are swapped to put the circle first, as the
        // helper expects.
        if (b.kind == ShapeKind::Circle) return CirclePlanarBox(b, a);
        return PlanarBoxPlanarBox(a, b);
    }
    if (IsRounded(a.kind) && IsRounded(b.kind)) return RoundedRounded(a, b);
    if (IsRounded(a.kind)) return RoundedBox(a, b);
    if (IsRounded(b.kind)) return RoundedBox(b, a);
    return BoxBox(a, b);
}

}  // namespace engine::detail
