// The on-screen keyboard as the UI asks for it. The platform layer implements
// IOnScreenKeyboard (the phone's keyboard, or a desktop or scripted stand-in) and installs
// it with SetHook; an input field opens it when it gains focus, reads the text typed into
// it every frame, and closes it when editing ends. Without a hook nothing opens and
// fields take text only from code.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Rect.h"

namespace engine {

enum class KeyboardType { Default, NumberPad, DecimalPad, EmailAddress, NamePhonePad };

enum class KeyboardStatus {
    Visible,   // open, the user is typing
    Done,      // the user confirmed
    Canceled,  // the user backed out: the field goes back to its text before editing
    LostFocus  // the keyboard went away on its own
};

struct KeyboardRequest {
    std::string text;  // what the field holds when editing starts
    KeyboardType type = KeyboardType::Default;
    bool multiline = false;
    bool secure = false;  // a password: the keyboard shows no suggestions
    std::string placeholder;
};

class IOnScreenKeyboard {
public:
    virtual ~IOnScreenKeyboard() = default;
    virtual void Open(const KeyboardRequest& request) = 0;
    virtual void Close() = 0;
    [[nodiscard]] virtual bool IsVisible() const = 0;
    // The screen area the keyboard covers, pixels from the bottom-left; empty when hidden.
    [[nodiscard]] virtual Rect GetArea() const = 0;
    // The text as typed so far.
    [[nodiscard]] virtual std::string_view GetText() const = 0;
    [[nodiscard]] virtual KeyboardStatus GetStatus() const = 0;
    // Whether the keyboard shows its own line of the text being typed.
    virtual void SetInputLineHidden(bool hidden) = 0;
};

class OnScreenKeyboard {
public:
    // Null removes the hook. The hook is shared: fields keep no pointer to it across frames.
    static void SetHook(std::shared_ptr<IOnScreenKeyboard> hook);
    [[nodiscard]] static IOnScreenKeyboard* GetHook() { return s_hook.get(); }

    [[nodiscard]] static bool IsVisible() { return s_hook != nullptr && s_hook->IsVisible(); }
    [[nodiscard]] static Rect GetArea() { return s_hook != nullptr ? s_hook->GetArea() : Rect(); }
    // Hides the keyboard's own input line (the feedback panel shows its fields instead).
    static void SetInputLineHidden(bool hidden);
    [[nodiscard]] static bool IsInputLineHidden() { return s_inputLineHidden; }

private:
    static inline std::shared_ptr<IOnScreenKeyboard> s_hook;
    static inline bool s_inputLineHidden = false;
};

}  // namespace engine
