// A planar box: offset and size in the object's local x-y plane, turned with the
// transform's rotation about z.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    Vector2 size = Vector2::One();  // full edge lengths, local units

    [[nodiscard]] detail::WorldShape ComputeWorldShape() const override;
};

ENGINE_COMPONENT(BoxCollider2D, Collider2D, size);

}  // namespace engine
