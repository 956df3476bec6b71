// Base of the planar colliders, which live in the x-y plane apart from the 3D ones: a
// trigger pair calls OnTriggerEnter2D / Stay2D / Exit2D on both objects, a pair of solid
// shapes calls OnCollisionEnter2D / Stay2D / Exit2D (they report, they do not push apart).
// Placement (x, y and the rotation about z) is read from the transform at every step.
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"

namespace engine {

namespace detail {
struct WorldShape;
}
class PhysicsSystem;

class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    bool isTrigger = false;
    Vector2 offset;  // local units, from the transform's origin

    // The shape placed by the current transform, as the next physics step will see it.
    [[nodiscard]] virtual detail::WorldShape ComputeWorldShape() const = 0;

protected:
    Collider2D() = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    int m_proxy = -1;
    int m_listIndex = -1;
    std::uint64_t m_systemSerial = 0;
};

ENGINE_COMPONENT(Collider2D, Behaviour, isTrigger, offset);

}  // namespace engine
