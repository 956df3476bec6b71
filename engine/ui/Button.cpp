// Button clicks.
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"

namespace engine {

// Sends pointer clicks and clicks from code through Press, which does nothing while the button is
// not interactable.
void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (!IsInteractableNow()) return;
    onClick.Invoke();
    // Checked after the listeners ran, so a listener can still set or clear the message.
    if (clickMessage.empty()) return;
    GameObject* target = messageTarget.Get();
    (target != nullptr ? target : GetGameObject())->SendMessage(clickMessage);
}

}  // namespace engine
