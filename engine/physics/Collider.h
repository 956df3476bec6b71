// Base of the 3D colliders: a solid or trigger shape attached to an object's transform.
// While enabled on an active object it takes part in the physics step: trigger pairs
// call OnTriggerEnter / Stay / Exit on both objects, solid shapes block character
// controllers and casts. Its placement is read again at a physics step only when the
// transform's change stamp or the shape's own fields differ from what was placed last.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Bounds.h"

namespace engine {

namespace detail {
struct WorldShape;
class PhysicsWorld;
}  // namespace detail
class PhysicsSystem;

class Collider : public Behaviour {
public:
    ~Collider() override;

    // A trigger reports overlaps and blocks nothing; a solid collider blocks controllers
    // and casts, and reports overlaps only with triggers.
    bool isTrigger = false;

    // World-space box around the shape as the physics step last saw it (empty while disabled).
    [[nodiscard]] Bounds GetBounds() const;
    // The shape placed by the current transform, as the next physics step will see it.
    [[nodiscard]] virtual detail::WorldShape ComputeWorldShape() const = 0;

protected:
    // The subclass's own shape fields (centre, radius, size ...) as numbers, unused ones
    // zero: they are public and written directly, so the step compares them instead.
    using ShapeFields = std::array<float, 8>;
    [[nodiscard]] virtual ShapeFields GetShapeFields() const = 0;

    Collider() = default;
    void OnEnable() override;
    void OnDisable() override;
    // Gives proxy in world the shape the transform places now, leaving it alone when that is
    // what it has. Shapes that move every step (bullets) may do it without building one.
    virtual void PlaceIn(detail::PhysicsWorld& world, int proxy) const;

private:
    friend class PhysicsSystem;
    friend class CharacterController;
    int m_proxy = -1;                  // in the system's 3D world while enabled
    int m_listIndex = -1;              // in the system's collider list
    std::uint64_t m_systemSerial = 0;  // which physics system holds the proxy
    // What the proxy's shape was computed from.
    std::uint64_t m_placedStamp = 0;
    ShapeFields m_placedFields{};
    // The layer and trigger flag the proxy has, kept here so that the step need not read
    // them back from the world for every collider.
    int m_placedLayer = 0;
    bool m_placedTrigger = false;
};

ENGINE_COMPONENT(Collider, Behaviour, isTrigger);

}  // namespace engine
