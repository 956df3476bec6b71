// Movement fields of an earlier monster body. Its moves translate the object by the
// stored SetPositionBy_P, whatever position they are given.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

class EntityMonsterBase : public engine::Behaviour {
public:
    engine::Vector3 HittedDirection;
    engine::Vector3 MoveDirection;
    engine::Vector3 Update_Speed;
    engine::Vector3 SetPositionBy_P;
    float move_offset = 0.1f;
    float move_dis = 0.0f;

    void SelfMoveBy(engine::Vector3 pos);
    void SetPositionBy(engine::Vector3 pos);

protected:
    void Update() override {}

private:
    void SetPositionByInternal(engine::Vector3 by);
};

ENGINE_COMPONENT(EntityMonsterBase, engine::Behaviour, SetPositionBy_P, move_offset);
