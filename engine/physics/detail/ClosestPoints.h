// Closest points between the simple elements shapes are made of (points, segments, boxes)
// and the signed separation of a rounded core from a solid shape, used by the casts.
#pragma once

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

}  // namespace engine::detail
