// A button: a click on it (down and up on it, no drag in between) while it is
// interactable runs its click listeners in the order they were added.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks the button from code (as a tap would), when interactable.
    void Press();

    UIEvent<> onClick;
};

ENGINE_COMPONENT(Button, Selectable);

}  // namespace engine
