// A show/hide switch for a guide overlay, flipped by scene buttons.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"

class GuiderAction : public engine::Behaviour {
public:
    // Shows (true) or hides (false) its own object.
    void SetState(bool state);

    std::vector<engine::Handle<engine::Button>> closeBtns;
};

ENGINE_COMPONENT(GuiderAction, ::engine::Behaviour, closeBtns);
