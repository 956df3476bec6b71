/*
 * Ends an entity's move once, however often it is asked, and passes the news to the entity's
 * animation and attack controller.
 */
#include "combat/MoveControl.h"

#include "combat/AnimatorBase.h"
#include "combat/AttackControl.h"
#include "combat/EntityBase.h"

void MoveControl::Init(EntityBase* entity) {
    m_Entity = entity;
    OnInit();
}

void MoveControl::SetMoving(bool moving) {
    if (bMoveing && bTouchMove && !moving) MoveEnd();
}

void MoveControl::MoveEnd() {
    if (!bMoveing) return;
    // Cleared before the callbacks, so a nested MoveEnd returns at once.
    bMoveing = false;
    if (EntityBase* entity = m_Entity.Get()) {
        if (entity->m_AniCtrl) entity->m_AniCtrl->SendEvent("Idle");
        if (entity->m_AttackCtrl) entity->m_AttackCtrl->MoveEndCallBack();
    }
    ResetRigidBody();
}
