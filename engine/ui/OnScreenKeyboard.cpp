// The keyboard hook; a newly installed hook takes over the input-line setting.
#include "engine/ui/OnScreenKeyboard.h"

namespace engine {

void OnScreenKeyboard::SetHook(std::shared_ptr<IOnScreenKeyboard> hook) {
    s_hook = std::move(hook);
    if (s_hook != nullptr) s_hook->SetInputLineHidden(s_inputLineHidden);
}

void OnScreenKeyboard::SetInputLineHidden(bool hidden) {
    s_inputLineHidden = hidden;
    if (s_hook != nullptr) s_hook->SetInputLineHidden(hidden);
}

}  // namespace engine
