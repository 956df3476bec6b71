// Scales its object once, at start, by the width scale the game controller fits to the
// screen (1 on screens at least as wide as the design, less on narrower ones), then
// switches itself off.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameContext.h"
#include "engine/core/TypeRegistry.h"

class UIWidthScaler : public engine::Behaviour {
public:
    // The game controller's WidthScaleAll; 1 in a new world until a controller fits it.
    static inline engine::ContextField<float> WidthScaleAll{1.0f};

protected:
    void Start() override;
};

ENGINE_COMPONENT(UIWidthScaler, ::engine::Behaviour);
