// Button clicks.
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (!IsInteractableNow()) return;
    onClick.Invoke();
}

}  // namespace engine
