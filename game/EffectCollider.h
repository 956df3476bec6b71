// Gives its particle system the stone game's collision plane at wake-up. The engine's
// particles collide with nothing, so the plane is kept here for whoever draws against it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"

class EffectCollider : public engine::Behaviour {
public:
    engine::Handle<engine::ParticleSystem> part;
    engine::Handle<engine::Transform> collisionPlane0;  // plane 0 of the particles' collision

protected:
    void Awake() override;
};

ENGINE_COMPONENT(EffectCollider, engine::Behaviour, part);
