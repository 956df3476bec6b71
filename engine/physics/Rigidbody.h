// A body moved by the physics step rather than by hand. Bodies here are moved, not
// simulated: there are no forces, no gravity and no solver, so a kinematic body and a
// non-kinematic one move alike; isKinematic is kept for game code that picks between
// moving a body and moving its transform. Moves wait for the next physics step, where the
// last requested position and rotation are applied with the frozen axes held.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

class PhysicsSystem;

class Rigidbody final : public Component {
public:
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    // World position to reach at the next physics step; axes frozen by the constraints keep
    // the value they have then. A later call before the step replaces the target.
    void MovePosition(Vector3 position);
    // World rotation to reach at the next physics step; frozen axes keep their angle.
    void MoveRotation(Quaternion rotation);
    [[nodiscard]] Vector3 GetPosition() const;
    [[nodiscard]] Quaternion GetRotation() const;
    [[nodiscard]] bool HasPendingMove() const { return m_targetPosition || m_targetRotation; }

private:
    friend class PhysicsSystem;
    void ApplyPendingMove();
    void Queue();

    std::optional<Vector3> m_targetPosition;
    std::optional<Quaternion> m_targetRotation;
    bool m_queued = false;
};

ENGINE_COMPONENT(Rigidbody, Component, isKinematic, constraints);

}  // namespace engine
