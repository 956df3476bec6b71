// The facade starter of the login scene: kept across scene loads, it sends "startup"
// once every wake-up of the scene has run, which sets the login flow going.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

class App : public engine::Behaviour {
protected:
    void Awake() override;
    // Sends "startup" with this component as the body and no type.
    void Start() override;
};

ENGINE_COMPONENT(App, engine::Behaviour);
