// Base of the screen-fit adapters: each adapts its object once, at start.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"

class UIAdapter : public engine::Behaviour {
public:
    // The design resolution fitted to the screen (the application object's).
    [[nodiscard]] static engine::Vector2 ReferenceResolution();

    // The adaptation; none in the base.
    virtual void Adapter() {}

protected:
    void Start() override;
};

ENGINE_COMPONENT(UIAdapter, ::engine::Behaviour);
