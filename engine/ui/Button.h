// A button: a click on it (down and up over it) while it is interactable runs its click
// listeners in the order they were added, then, when a template named one, sends its
// click message (a method registered with ENGINE_METHODS) to the message target (this
// object when none is set).
#pragma once

#include <string>

#include "engine/core/Handle.h"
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
    std::string clickMessage;          // empty: no message
    Handle<GameObject> messageTarget;  // null: this object
};

ENGINE_COMPONENT(Button, Selectable, clickMessage, messageTarget);

}  // namespace engine
