/*
 * Both public moves lead to one translation, so each call shifts the object by the stored offset
 * again.
 */
#include "game/EntityMonsterBase.h"

#include "engine/core/Transform.h"

void EntityMonsterBase::SelfMoveBy(engine::Vector3) {
    SetPositionByInternal(SetPositionBy_P);
}

void EntityMonsterBase::SetPositionBy(engine::Vector3) {
    SetPositionByInternal(SetPositionBy_P);
}

void EntityMonsterBase::SetPositionByInternal(engine::Vector3 by) {
    GetTransform()->Translate(by);
}
