/*
 * Remembers the entity and enables the clip player, if one is set.
 */
#include "combat/AnimatorBase.h"

#include "combat/EntityBase.h"

void AnimatorBase::Init(EntityBase* entity) {
    m_Entity = entity;
    if (m_AnimationBase) m_AnimationBase->SetEnabled(true);
}
