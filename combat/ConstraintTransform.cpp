/*
 * Copies the target's pose onto a transform, leaving it untouched when there is no target.
 */
#include "combat/ConstraintTransform.h"

void ConstraintTransform::Follow() {
    engine::GameObject* target = m_target.Get();
    if (target == nullptr) return;
    // Start fills m_transform; a Follow call before that uses the object's own transform.
    engine::Transform* self = m_transform.Get() != nullptr ? m_transform.Get() : GetTransform();
    const engine::Transform* followed = target->GetTransform();
    self->SetPosition(followed->GetPosition());
    self->SetRotation(followed->GetRotation());
    self->SetLocalScale(scaleMode == ScaleMode::HierarchyScale ? followed->GetLossyScale()
                                                               : followed->GetLocalScale());
}
