// Keyboard keys the game and the runners read. The desktop runner maps its window
// events to these; scripted input names them by the text of KeyCodeName.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class KeyCode {
    None,
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    Delete,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count  // number of keys, not a key
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

// The enumerator's own name ("Escape", "A", "Alpha1", "F5"); "None" for out of range values.
[[nodiscard]] std::string_view KeyCodeName(KeyCode key);
// The key of a name as KeyCodeName writes it (case-sensitive); empty for an unknown name.
[[nodiscard]] std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace engine
