/*
 * Copies the plane once, so the StoneManager instance must exist before this wakes.
 */
#include "game/EffectCollider.h"

#include "game/StoneManager.h"

void EffectCollider::Awake() {
    collisionPlane0 = StoneManager::Instance()->partPlane;
}
