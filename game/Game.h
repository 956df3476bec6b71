// An empty scene component of the game scene that only survives scene loads.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

class Game : public engine::Behaviour {
protected:
    void Awake() override;
};

ENGINE_COMPONENT(Game, engine::Behaviour);
