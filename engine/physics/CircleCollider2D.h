// A planar circle: offset and radius in the object's local x-y plane; the radius scales
// by the larger of the transform's x and y scale.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;  // local units

    [[nodiscard]] detail::WorldShape ComputeWorldShape() const override;
};

ENGINE_COMPONENT(CircleCollider2D, Collider2D, radius);

}  // namespace engine
