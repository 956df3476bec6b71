// A capsule collider: a cylinder with hemispherical ends along one local axis.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    Vector3 center;       // local units
    float radius = 0.5f;  // local units
    float height = 2.0f;  // end to end along the axis, local units; at least twice the radius
    int direction = 1;    // the local axis it lies along: 0 x, 1 y, 2 z

    [[nodiscard]] detail::WorldShape ComputeWorldShape() const override;

protected:
    [[nodiscard]] ShapeFields GetShapeFields() const override {
        return {center.x, center.y, center.z, radius, height, static_cast<float>(direction)};
    }
};

ENGINE_COMPONENT(CapsuleCollider, Collider, center, radius, height, direction);

}  // namespace engine
