// Pending moves are applied by the physics step, before colliders are placed.
#include "engine/physics/Rigidbody.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

// Only stores the target. Position and rotation are held apart, so asking for both before a step
// applies both from one queue entry.
void Rigidbody::MovePosition(Vector3 position) {
    m_targetPosition = position;
    Queue();
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    m_targetRotation = rotation;
    Queue();
}

void Rigidbody::Queue() {
    // Keeps a body in the queue once: three calls before a step leave one entry and the last
    // target.
    if (m_queued) return;
    m_queued = true;
    PhysicsSystem::Get().QueueMove(*this);
}

Vector3 Rigidbody::GetPosition() const {
    // Reads the transform, so a pending target does not show until the step applies it.
    return GetTransform()->GetPosition();
}

Quaternion Rigidbody::GetRotation() const {
    return GetTransform()->GetRotation();
}

void Rigidbody::ApplyPendingMove() {
    // The queue entry is being used up, so the next request must be able to queue again.
    m_queued = false;
    Transform* transform = GetTransform();
    if (m_targetPosition) {
        const Vector3 current = transform->GetPosition();
        Vector3 target = *m_targetPosition;
        // With current (1, 1, 1), target (5, 2, 0) and Y frozen, the body goes to (5, 1, 0).
        if (HasConstraint(constraints, RigidbodyConstraints::FreezePositionX)) target.x = current.x;
        if (HasConstraint(constraints, RigidbodyConstraints::FreezePositionY)) target.y = current.y;
        if (HasConstraint(constraints, RigidbodyConstraints::FreezePositionZ)) target.z = current.z;
        transform->SetPosition(target);
        // Without this a later rotation-only move would apply the old position again.
        m_targetPosition.reset();
    }
    if (m_targetRotation) {
        Quaternion target = *m_targetRotation;
        const bool freezeX = HasConstraint(constraints, RigidbodyConstraints::FreezeRotationX);
        const bool freezeY = HasConstraint(constraints, RigidbodyConstraints::FreezeRotationY);
        const bool freezeZ = HasConstraint(constraints, RigidbodyConstraints::FreezeRotationZ);
        // Goes through Euler angles only when an axis is frozen; otherwise the requested
        // quaternion is applied unchanged.
        if (freezeX || freezeY || freezeZ) {
            const Vector3 current = transform->GetEulerAngles();
            Vector3 wanted = target.EulerAngles();
            if (freezeX) wanted.x = current.x;
            if (freezeY) wanted.y = current.y;
            if (freezeZ) wanted.z = current.z;
            target = Quaternion::Euler(wanted);
        }
        transform->SetRotation(target);
        m_targetRotation.reset();
    }
}

}  // namespace engine
