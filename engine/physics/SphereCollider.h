// A sphere collider: centre and radius in the object's local space; the radius scales by
// the largest axis of the transform's scale.
#pragma once

#include <cstdint>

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

private:
    // What the last placement derived from the transform's rotation and scale columns:
    // while the frame stamp and the fields stay, a move needs only the new translation.
    struct Frame {
        // The transform and its frame stamp: a copy made for a clone names another one.
        const Transform* transform = nullptr;
        std::uint64_t stamp = 0;
        Vector3 center;
        float radius = 0.0f;
        Vector3 turnedCenter;  // Placement::TurnedOf the centre
        float worldRadius = 0.0f;
    };
    mutable Frame m_frame;
};

ENGINE_COMPONENT(SphereCollider, Collider, center, radius);

}  // namespace engine
