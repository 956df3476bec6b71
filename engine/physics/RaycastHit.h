// What a cast query found. Transient: the collider pointer is valid for the current call
// chain only; keep a handle to hold on to it.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;          // on the collider's surface
    Vector3 normal;         // unit, out of the surface towards the caster
    float distance = 0.0f;  // world units travelled along the direction
};

}  // namespace engine
