// A box collider: centre and size in the object's local space, turned with the transform.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    Vector3 center;                 // local units
    Vector3 size = Vector3::One();  // full edge lengths, local units

    [[nodiscard]] detail::WorldShape ComputeWorldShape() const override;

protected:
    [[nodiscard]] ShapeFields GetShapeFields() const override {
        return {center.x, center.y, center.z, size.x, size.y, size.z};
    }
};

ENGINE_COMPONENT(BoxCollider, Collider, center, size);

}  // namespace engine
