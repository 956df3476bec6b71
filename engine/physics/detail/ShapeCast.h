// Moving a rounded core (ray, sphere, capsule) in a straight line against a solid shape:
// the first moment it comes within a given gap of it.
#pragma once

#include <optional>

#include "engine/physics/detail/ClosestPoints.h"
#include "engine/physics/detail/WorldShape.h"

namespace engine::detail {

struct CastHit {
    float fraction = 0.0f;       // of the motion, in [0, 1]
    Vector3 normal;              // unit, from the shape towards the core
    Vector3 point;               // on the shape's surface
    float startDistance = 0.0f;  // separation before moving; negative when it began inside
};

// First fraction of motion at which the core's surface is within gap of the shape (a 3D
// sphere, capsule or box). None when it never gets that close, or when it starts that
// close and the motion does not bring it closer (touching and sliding along is free).
std::optional<CastHit> CastCore(const RoundedCore& core, Vector3 motion, const WorldShape& shape, float gap);
// The same, given SeparationOf(core, shape) already (a controller slides along the same
// neighbours several times from one place).
std::optional<CastHit> CastCore(const RoundedCore& core, Vector3 motion, const WorldShape& shape, float gap,
                                const Separation& start);

}  // namespace engine::detail
