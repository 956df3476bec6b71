// Slab test of a ray against an axis-aligned box.
#include "engine/physics/detail/Aabb.h"

#include <utility>

namespace engine::detail {

bool RayAabb(Vector3 origin, Vector3 direction, float maxT, const Aabb& box, float& tEnter, float& tExit) {
    float t0 = 0.0f;
    float t1 = maxT;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis];
        const float d = direction[axis];
        if (d == 0.0f) {
            // Parallel to the slab: inside it for every t or never.
            if (o < box.min[axis] || o > box.max[axis]) return false;
            continue;
        }
        float near = (box.min[axis] - o) / d;
        float far = (box.max[axis] - o) / d;
        if (near > far) std::swap(near, far);
        t0 = near > t0 ? near : t0;
        t1 = far < t1 ? far : t1;
        if (t0 > t1) return false;
    }
    tEnter = t0;
    tExit = t1;
    return true;
}

}  // namespace engine::detail
