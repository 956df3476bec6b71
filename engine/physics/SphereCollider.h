// A sphere collider: centre and radius in the object's local space; the radius scales by
// the largest axis of the transform's scale.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    Vector3 center;       // local units
    float radius = 0.5f;  // local units

    [[nodiscard]] detail::WorldShape ComputeWorldShape() const override;

protected:
    [[nodiscard]] ShapeFields GetShapeFields() const override {
        return {center.x, center.y, center.z, radius};
    }
    void PlaceIn(detail::PhysicsWorld& world, int proxy) const override;
};

ENGINE_COMPONENT(SphereCollider, Collider, center, radius);

}  // namespace engine
