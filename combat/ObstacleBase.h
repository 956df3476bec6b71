// Base of the obstacles standing on the floor (walls that can be shot down). The bullets
// hand a wall they touch their harm; the obstacles themselves come with the monsters.
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

class ObstacleBase : public engine::Behaviour {
public:
    virtual void ApplyDamage(int32_t harm) { (void)harm; }
};

ENGINE_COMPONENT(ObstacleBase, engine::Behaviour);
