// Closest-point routines. Degenerate cases (coincident cores, a core inside a box) pick
// a consistent way out so that callers can always push apart.
#include "engine/physics/detail/ClosestPoints.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::detail {
namespace {

// Measures how far a rounded core, a segment with a radius, lies from a solid shape and which way
// leads out. SeparationOf sends spheres and capsules to a segment-to-segment solve and takes both
// radii off the length. Boxes are handled in their local space: first the exact segment-box
// distance, then, if that is practically zero, a push through the nearest face. Results go back in
// world space, and no state is kept between calls.
constexpr float kParallelEpsilon = 1e-12f;
// A length, so it is squared before it meets a squared distance; kParallelEpsilon is compared with
// squared lengths as it stands.
constexpr float kCoincidentDistance = 1e-6f;

// A unit vector out of the shape when the cores touch at a single point: away from the
// shape's centre if possible, else across the core, else up.
Vector3 FallbackNormal(const RoundedCore& core, const WorldShape& shape) {
    const Vector3 away = (core.a + core.b) * 0.5f - shape.center;
    if (away.SqrMagnitude() > kCoincidentDistance * kCoincidentDistance) return away.Normalized();
    const Vector3 along = core.b - core.a;
    if (along.SqrMagnitude() > kParallelEpsilon) {
        Vector3 across = Vector3::Cross(along, Vector3::Up());
        // A vertical core has no cross product with up, so right takes its place.
        if (across.SqrMagnitude() < kParallelEpsilon) across = Vector3::Cross(along, Vector3::Right());
        return across.Normalized();
    }
    return Vector3::Up();
}

// Inlined into the separation of rounded cores, which a crowd of controllers asks for
// several times per move: out of line, passing the points costs as much as the work.
[[gnu::always_inline]] inline void NearestOfSegments(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2,
                                                     Vector3& onFirst, Vector3& onSecond) {
    // The nearest points are p1 + d1 * s and p2 + d2 * t with s and t in [0, 1]; a and e are the
    // squared lengths, tested before anything is divided by them.
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 r = p1 - p2;
    const float a = Vector3::Dot(d1, d1);
    const float e = Vector3::Dot(d2, d2);
    const float f = Vector3::Dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a <= kParallelEpsilon && e <= kParallelEpsilon) {
        // Both are points.
    } else if (a <= kParallelEpsilon) {
        t = Mathf::Clamp01(f / e);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= kParallelEpsilon) {
            s = Mathf::Clamp01(-c / a);
        } else {
            const float b = Vector3::Dot(d1, d2);
            // This is a * e times the squared sine of the angle between the segments, so the limit
            // below is scaled by a * e to judge the angle and not the lengths.
            const float denominator = a * e - b * b;
            // Parallel segments: any s works; 0 keeps the answer stable.
            s = denominator > kParallelEpsilon * a * e ? Mathf::Clamp01((b * f - c * e) / denominator) : 0.0f;
            t = (b * s + f) / e;
            // A t beyond an end is clamped, and s must then be solved again for that end. With p1
            // = (0,0,0), d1 = (4,0,0), p2 = (1,1,0) and d2 = (1,1,0), s starts at 0 and t at -1; t
            // becomes 0 and s becomes 4 / 16 = 0.25, giving (1,0,0) and (1,1,0).
            if (t < 0.0f) {
                t = 0.0f;
                s = Mathf::Clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Mathf::Clamp01((b - c) / a);
            }
        }
    }
    onFirst = p1 + d1 * s;
    onSecond = p2 + d2 * t;
}

Separation SeparationFromRounded(const RoundedCore& core, const WorldShape& shape) {
    Vector3 onCore;
    Vector3 onShape;
    NearestOfSegments(core.a, core.b, shape.segmentA, shape.segmentB, onCore, onShape);
    const Vector3 diff = onCore - onShape;
    const float length = diff.Magnitude();
    Separation s;
    // Nearly coincident points give no usable direction and could divide by zero.
    s.normal = length > kCoincidentDistance ? diff / length : FallbackNormal(core, shape);
    // Cores 3 apart with radii 1 and 0.5 are 1.5 apart at the surface; cores 1 apart overlap by
    // 0.5, giving -0.5.
    s.distance = length - core.radius - shape.radius;
    s.point = onShape + s.normal * shape.radius;
    return s;
}

// The core reaches into the box: push out through the face that needs the shortest move.
Separation SeparationFromInsideBox(const RoundedCore& core, const WorldShape& box) {
    const Vector3 a = box.ToLocal(core.a);
    const Vector3 b = box.ToLocal(core.b);
    Separation s;
    float best = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = std::min(a[axis], b[axis]);
        const float high = std::max(a[axis], b[axis]);
        const float half = box.halfExtents[axis];
        // With half 2 and a core spanning 0.5 to 1.5 on this axis, the positive way out takes 1.5
        // and the negative one 3.5.
        const float outPositive = half - low;   // move so that the whole core lies above +half
        const float outNegative = high + half;  // ... or below -half
        // The strict comparisons settle ties for the earlier axis and its positive side, so a
        // centred core gets the same normal each time.
        if (outPositive < best) {
            best = outPositive;
            s.normal = box.axes[axis];
        }
        if (outNegative < best) {
            best = outNegative;
            s.normal = -box.axes[axis];
        }
    }
    // The push clears the core's segment first and then its radius: 1.5 with a radius of 0.5 gives
    // -2.
    s.distance = -best - core.radius;
    // The midpoint moved by the full push lies at or beyond the exit face, so clamping it to the
    // box lands on that face.
    s.point = ClosestPointOnBox(box, (core.a + core.b) * 0.5f + s.normal * (best + core.radius));
    return s;
}

}  // namespace

Vector3 ClosestPointOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float lengthSq = ab.SqrMagnitude();
    // A segment this short counts as a point, which also keeps the division below away from zero.
    if (lengthSq <= kParallelEpsilon) return a;
    const float t = Mathf::Clamp01(Vector3::Dot(p - a, ab) / lengthSq);
    return a + ab * t;
}

void ClosestPointsOfSegments(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& onFirst,
                             Vector3& onSecond) {
    NearestOfSegments(p1, q1, p2, q2, onFirst, onSecond);
}

Vector3 ClosestPointOnBox(const WorldShape& box, Vector3 p) {
    Vector3 local = box.ToLocal(p);
    for (int axis = 0; axis < 3; ++axis) {
        // In local space the box is one range per axis, so clamping each coordinate on its own
        // gives the nearest point.
        local[axis] = Mathf::Clamp(local[axis], -box.halfExtents[axis], box.halfExtents[axis]);
    }
    return box.ToWorld(local);
}

float SegmentBoxDistanceSquared(const WorldShape& box, Vector3 a, Vector3 b, Vector3& onSegment,
                                Vector3& onBox) {
    const Vector3 start = box.ToLocal(a);
    const Vector3 delta = box.ToLocal(b) - start;
    const Vector3 half = box.halfExtents;

    // Room for both ends and at most two face crossings on each of three axes.
    std::array<float, 8> cuts{};
    int count = 0;
    cuts[count++] = 0.0f;
    cuts[count++] = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // A segment parallel to these faces never crosses them, and the division would be by zero.
        if (delta[axis] == 0.0f) continue;
        for (const float bound : {-half[axis], half[axis]}) {
            const float t = (bound - start[axis]) / delta[axis];
            if (t > 0.0f && t < 1.0f) cuts[count++] = t;
        }
    }
    // Only the filled part is sorted, so neighbouring cuts bound the intervals walked below.
    std::sort(cuts.begin(), cuts.begin() + count);

    float bestSq = Mathf::Infinity;
    float bestT = 0.0f;
    // Measures the real distance at t, so a candidate that rounding has shifted is still judged
    // correctly; on a tie the earlier candidate stays.
    auto consider = [&](float t) {
        const Vector3 p = start + delta * t;
        float sq = 0.0f;
        for (int axis = 0; axis < 3; ++axis) {
            const float excess = std::fabs(p[axis]) - half[axis];
            if (excess > 0.0f) sq += excess * excess;
        }
        if (sq < bestSq) {
            bestSq = sq;
            bestT = t;
        }
    };
    for (int i = 0; i + 1 < count; ++i) {
        const float t0 = cuts[i];
        const float t1 = cuts[i + 1];
        // The middle decides which faces count, because at a cut the point lies on a face and its
        // side is unclear.
        const Vector3 mid = start + delta * ((t0 + t1) * 0.5f);
        // On this interval each axis is either inside its slab or beyond one fixed face.
        float quadratic = 0.0f;
        // Up to a constant, the squared distance here is quadratic * t * t + 2 * linear * t,
        // lowest at -linear / quadratic. For half extents of 1, start (1,3,0) and delta (2,-2,0),
        // the sums are 8 and -4, so t is 0.5 and the point (2,2,0) has squared distance 2.
        float linear = 0.0f;
        for (int axis = 0; axis < 3; ++axis) {
            if (mid[axis] > half[axis] || mid[axis] < -half[axis]) {
                const float face = mid[axis] > half[axis] ? half[axis] : -half[axis];
                quadratic += delta[axis] * delta[axis];
                linear += (start[axis] - face) * delta[axis];
            }
        }
        // A zero quadratic means the distance does not change over the interval, so its start
        // stands for all of it.
        consider(quadratic > 0.0f ? Mathf::Clamp(-linear / quadratic, t0, t1) : t0);
        consider(t1);
    }
    consider(0.0f);

    const Vector3 nearest = start + delta * bestT;
    Vector3 clamped = nearest;
    for (int axis = 0; axis < 3; ++axis) clamped[axis] = Mathf::Clamp(nearest[axis], -half[axis], half[axis]);
    onSegment = box.ToWorld(nearest);
    onBox = box.ToWorld(clamped);
    return bestSq;
}

Separation SeparationOf(const RoundedCore& core, const WorldShape& shape) {
    if (shape.kind != ShapeKind::Box) return SeparationFromRounded(core, shape);
    Vector3 onCore;
    Vector3 onBox;
    const float distanceSq = SegmentBoxDistanceSquared(shape, core.a, core.b, onCore, onBox);
    // A core that only touches the box from outside also comes here, since its offset is too short
    // to give a normal.
    if (distanceSq <= kCoincidentDistance * kCoincidentDistance) return SeparationFromInsideBox(core, shape);
    const float length = std::sqrt(distanceSq);
    Separation s;
    s.normal = (onCore - onBox) / length;
    s.distance = length - core.radius;
    s.point = onBox;
    return s;
}

}  // namespace engine::detail
