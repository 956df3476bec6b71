// Bounds queries and growth, all done on the min and max corners.
#include "engine/math/Bounds.h"

namespace engine {

bool Bounds::Contains(Vector3 point) const {
    const Vector3 min = Min(), max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
}

// The boxes meet only if their ranges overlap on all three axes; a gap on one is enough to part
// them.
bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 min = Min(), max = Max();
    const Vector3 otherMin = other.Min(), otherMax = other.Max();
    return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
           min.z <= otherMax.z && max.z >= otherMin.z;
}

void Bounds::Encapsulate(Vector3 point) {
    // Both corners are worked out before SetMinMax overwrites them. With x from 0 to 2, a point at
    // 5 gives 0 to 5: centre 2.5, extents 2.5.
    SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

void Bounds::Expand(float amount) {
    Expand(Vector3(amount, amount, amount));
}

void Bounds::Expand(Vector3 amount) {
    // Extents are half sizes, so an amount of 2 takes them from 2 to 3 and the size from 4 to 6;
    // the centre stays.
    extents += amount * 0.5f;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    const Vector3 min = Min(), max = Max();
    return {Mathf::Clamp(point.x, min.x, max.x), Mathf::Clamp(point.y, min.y, max.y),
            Mathf::Clamp(point.z, min.z, max.z)};
}

float Bounds::SqrDistance(Vector3 point) const {
    // With a max x of 2, a point at x 5 level with the box gives 9.
    return (ClosestPoint(point) - point).SqrMagnitude();
}

}  // namespace engine
