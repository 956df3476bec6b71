// Scales its object once, at start, by the game controller's width scale (1 on screens
// at least as wide as the design, less on narrower ones), then switches itself off.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

class UIWidthScaler : public engine::Behaviour {
public:
    // The game controller installs its WidthScaleAll here; without a source the scale is 1.
    using WidthScaleSource = std::function<float()>;
    static void SetWidthScaleSource(WidthScaleSource source);

protected:
    void Start() override;

private:
    static inline WidthScaleSource s_source;
};

ENGINE_COMPONENT(UIWidthScaler, ::engine::Behaviour);
