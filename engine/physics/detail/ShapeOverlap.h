// Exact overlap tests for every pair of shapes of one dimension. Touching counts as
// overlapping; a 3D shape never overlaps a planar one.
#pragma once

#include "engine/physics/detail/WorldShape.h"

namespace engine::detail {

bool ShapesOverlap(const WorldShape& a, const WorldShape& b);

}  // namespace engine::detail
