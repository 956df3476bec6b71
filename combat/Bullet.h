// The bullet of an earlier shooting design: it flies along its own up axis at a speed
// shared by every bullet of its kind.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameContext.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

class Bullet : public engine::Behaviour {
public:
    static inline engine::ContextField<float> speed{25.0f};

    engine::Vector3 direction;  // read by nothing
    float range = 30.0f;        // read by nothing

protected:
    void Update() override {
        GetTransform()->Translate(engine::Vector3::Up() * engine::Time::DeltaTime() * speed.Get());
    }
};

ENGINE_COMPONENT(Bullet, engine::Behaviour, direction, range);
