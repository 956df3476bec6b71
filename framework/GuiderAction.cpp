// The overlay's visibility is its object's active flag.
#include "framework/GuiderAction.h"

#include "engine/core/GameObject.h"

void GuiderAction::SetState(bool state) {
    GetGameObject()->SetActive(state);
}
