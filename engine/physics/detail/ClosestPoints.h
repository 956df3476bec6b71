// Closest points between the simple elements shapes are made of (points, segments, boxes)
// and the signed separation of a rounded core from a solid shape, used by the casts.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/Vector3.h"
#include "engine/physics/detail/WorldShape.h"

namespace engine::detail {

// Point of segment [a, b] nearest to p.
Vector3 ClosestPointOnSegment(Vector3 p, Vector3 a, Vector3 b);

// Nearest pair of points between segments [p1, q1] and [p2, q2] (either may be a point).
void ClosestPointsOfSegments(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& onFirst,
                             Vector3& onSecond);

// Point of a box (3D or planar) nearest to p; p itself when inside.
Vector3 ClosestPointOnBox(const WorldShape& box, Vector3 p);

// Squared distance between segment [a, b] and a box, with the nearest points. Exact: the
// squared distance is a convex piecewise quadratic of the segment parameter, minimised
// interval by interval between the parameters where the segment crosses the box's slabs.
float SegmentBoxDistanceSquared(const WorldShape& box, Vector3 a, Vector3 b, Vector3& onSegment,
                                Vector3& onBox);

struct Separation {
    float distance = 0.0f;  // surface to surface; negative when overlapping (the depth)
    Vector3 normal;         // unit, from the shape towards the core: the way out
    Vector3 point;          // on the shape's surface, nearest to the core
};

// How far a rounded core is from a sphere, capsule or box, and which way is out.
Separation SeparationOf(const RoundedCore& core, const WorldShape& shape);

// A rounded core and a sphere or capsule whose segments are both vertical (or points): the
// shapes the x-z tests below can judge. Boxes never are.
[[nodiscard]] inline bool BothUpright(const RoundedCore& core, const WorldShape& shape) {
    return shape.kind != ShapeKind::Box && core.a.x == core.b.x && core.a.z == core.b.z &&
           shape.segmentA.x == shape.segmentB.x && shape.segmentA.z == shape.segmentB.z;
}

// True when a rounded core and a sphere or capsule, both upright (each segment vertical or
// a point), are certainly more than clearance (0 when below it) apart, as SeparationOf
// would compute it: SeparationOf's nearest points lie on the two vertical lines, so the
// squared length it measures is never below the squared distance of the lines in x-z,
// float for float; the margin covers the subtraction of the radii. False whenever in doubt
// (boxes, tilted shapes, NaN). A crowd of controllers tests its neighbours this way first.
[[nodiscard]] inline bool UprightApartBeyond(const RoundedCore& core, const WorldShape& shape,
                                             float clearance) {
    if (!BothUpright(core, shape)) return false;
    const float dx = core.a.x - shape.segmentA.x;
    const float dz = core.a.z - shape.segmentA.z;
    const float reach = (core.radius + shape.radius + std::max(clearance, 0.0f)) * 1.001f + 1.0e-4f;
    return reach >= 0.0f && dx * dx + dz * dz > reach * reach;
}

// True when SeparationOf(core, shape).distance is certainly not negative, for a core and a
// sphere or capsule both upright: SeparationOf's nearest points lie on the two vertical
// lines, so the length it measures is never below the length of their x-z offset, taken
// here with the same float operations in the same order; no margin is needed, and
// neighbours a crowd's push-outs left exactly touching pass too. False whenever in doubt.
[[nodiscard]] inline bool UprightClearOf(const RoundedCore& core, const WorldShape& shape) {
    if (!BothUpright(core, shape)) return false;
    const float dx = core.a.x - shape.segmentA.x;
    const float dz = core.a.z - shape.segmentA.z;
    return std::sqrt(dx * dx + dz * dz) - core.radius - shape.radius >= 0.0f;
}

// The length of a motion's x-z part: all that brings two vertical lines closer.
[[nodiscard]] inline float SidewaysLength(Vector3 motion) {
    return std::sqrt(motion.x * motion.x + motion.z * motion.z);
}

// True when an upright core moved by any part of a motion whose x-z part is sideways long
// (SidewaysLength) certainly stays more than gap apart from an upright sphere or capsule,
// as every step of CastCore would measure it: the vertical part of a motion never brings
// vertical lines closer, so a tall fall past a crowd (a monster pressed to the floor) is
// judged by its few hundredths of a unit across. The core's moved x and z are its own plus
// the motion's share, rounded once more; the slack covers that rounding however far from
// the origin the shapes stand. False whenever in doubt, as UprightApartBeyond.
[[nodiscard]] inline bool UprightPathApartBeyond(const RoundedCore& core, float sideways,
                                                 const WorldShape& shape, float gap) {
    const float far = std::fabs(core.a.x) + std::fabs(core.a.z) + std::fabs(shape.segmentA.x) +
                      std::fabs(shape.segmentA.z) + sideways;
    return UprightApartBeyond(core, shape, gap + sideways * 1.001f + far * 1.0e-6f);
}

}  // namespace engine::detail
