// Text entry. The keyboard is polled in Update rather than calling back, because a
// phone's keyboard reports on its own schedule and the field must only change on the
// main thread inside a frame.
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/OnScreenKeyboard.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

// Filters text into what the field may hold, displays it and reports changes. SetText,
// SetTextWithoutNotify and the polling in Update all pass through Validate into Assign, which
// stores and shows the text before any listener runs. ActivateInputField and DeactivateInputField
// bracket an edit with m_focused: the first saves the text a cancel restores, the second closes
// the keyboard, gives up the selection and runs onEndEdit. Text is handled as UTF-8 by code point,
// so a limit cannot cut a multi-byte character in half.
bool IsContinuationByte(char c) {
    // UTF-8 continuation bytes have 10 as their top two bits: 'é' is C3 A9, and A9 & C0 gives 80,
    // while C3 & C0 gives C0.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The byte length of the code point starting at `text[at]`.
size_t CodePointLength(std::string_view text, size_t at) {
    // Starting one past `at` makes the length at least 1, so callers that step by it advance even
    // on a stray continuation byte.
    size_t end = at + 1;
    while (end < text.size() && IsContinuationByte(text[end])) ++end;
    return end - at;
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Only picks the key layout offered; Validate still decides which characters stay.
KeyboardType KeyboardFor(InputField::ContentType type) {
    switch (type) {
        case InputField::ContentType::IntegerNumber:
        case InputField::ContentType::Pin:
            return KeyboardType::NumberPad;
        case InputField::ContentType::DecimalNumber:
            return KeyboardType::DecimalPad;
        case InputField::ContentType::EmailAddress:
            return KeyboardType::EmailAddress;
        case InputField::ContentType::Name:
            return KeyboardType::NamePhonePad;
        default:
            return KeyboardType::Default;
    }
}

}  // namespace

void InputField::DescribeFields(TypeBuilder<InputField>& builder) {
    // Bound straight to m_text, so a template value skips Validate until OnEnable runs it.
    builder.Field("text", &InputField::m_text);
    builder.Field("textComponent", &InputField::textComponent);
    builder.Field("placeholder", &InputField::placeholder);
    builder.Field("contentType", &InputField::contentType);
    builder.Field("lineType", &InputField::lineType);
    builder.Field("characterLimit", &InputField::characterLimit);
}

// Rejected code points are skipped rather than failing the whole text, and only kept ones count
// towards the limit. With a limit of 3 on a single line, "a\nbcd" becomes "abc". A limit of zero
// or less means none.
std::string InputField::Validate(std::string_view text) const {
    std::string result;
    result.reserve(text.size());
    int codePoints = 0;
    bool seenPoint = false;
    for (size_t i = 0; i < text.size();) {
        const size_t length = CodePointLength(text, i);
        const std::string_view point = text.substr(i, length);
        i += length;
        if (characterLimit > 0 && codePoints >= characterLimit) break;
        const char c = point[0];
        const bool ascii = length == 1;
        if ((c == '\n' || c == '\r') && lineType == LineType::SingleLine) continue;
        bool keep = true;
        switch (contentType) {
            case ContentType::IntegerNumber:
                keep = IsDigit(c) || (c == '-' && result.empty());
                break;
            case ContentType::DecimalNumber:
                // The sign is tested against the kept output, not the input position, so "a-5"
                // gives "-5". Only the first point survives: "1-2.3.4" gives "12.34".
                keep = IsDigit(c) || (c == '-' && result.empty()) || (c == '.' && !seenPoint);
                seenPoint = seenPoint || c == '.';
                break;
            case ContentType::Pin:
                keep = IsDigit(c);
                break;
            case ContentType::Alphanumeric:
                keep = ascii && (IsAsciiLetter(c) || IsDigit(c));
                break;
            case ContentType::Name:
                keep = !ascii || IsAsciiLetter(c) || c == ' ' || c == '\'' || c == '-';
                break;
            case ContentType::EmailAddress:
                keep = ascii && (IsAsciiLetter(c) || IsDigit(c) ||
                                 std::string_view("!#$%&'*+-/=?^_`{|}~.@").find(c) != std::string_view::npos);
                break;
            case ContentType::Standard:
            case ContentType::Password:
                break;
        }
        if (!keep) continue;
        result.append(point);
        ++codePoints;
    }
    return result;
}

void InputField::SetText(std::string_view text) {
    Assign(Validate(text), true);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    Assign(Validate(text), false);
}

void InputField::Assign(std::string text, bool notify) {
    // Unchanged text notifies nobody but is still shown again, which picks up a label or content
    // type written directly to the public fields.
    if (text == m_text) {
        ShowText();
        return;
    }
    m_text = std::move(text);
    ShowText();
    if (notify) onValueChanged.Invoke(m_text);
}

void InputField::ShowText() {
    if (Text* label = textComponent.Get()) {
        if (contentType == ContentType::Password || contentType == ContentType::Pin) {
            m_shown.clear();
            // One asterisk per code point, not per byte: "é1" takes three bytes and shows two
            // asterisks.
            for (size_t i = 0; i < m_text.size(); i += CodePointLength(m_text, i)) m_shown.push_back('*');
            label->SetText(m_shown);
        } else {
            label->SetText(m_text);
        }
    }
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(m_text.empty());
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    m_text = Validate(m_text);
    ShowText();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::ActivateInputField() {
    // Refusing a second activation keeps m_textBeforeEdit from being overwritten halfway through
    // an edit.
    if (m_focused || !IsInteractableNow()) return;
    m_focused = true;
    m_textBeforeEdit = m_text;
    if (IOnScreenKeyboard* keyboard = OnScreenKeyboard::GetHook()) {
        KeyboardRequest request;
        request.text = m_text;
        request.type = KeyboardFor(contentType);
        request.multiline = lineType == LineType::MultiLine;
        request.secure = contentType == ContentType::Password || contentType == ContentType::Pin;
        keyboard->Open(request);
    }
    if (UISystem* system = UISystem::Find()) system->GetEventSystem().SetSelectedGameObject(GetGameObject());
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    // Cleared before the calls below, so a nested call, for example through OnDeselect, returns at
    // the guard and onEndEdit runs once per edit.
    m_focused = false;
    if (IOnScreenKeyboard* keyboard = OnScreenKeyboard::GetHook()) keyboard->Close();
    if (UISystem* system = UISystem::Find()) {
        EventSystem& events = system->GetEventSystem();
        // A selection that has already moved to another object is left alone.
        if (events.GetSelectedGameObject() == GetGameObject()) events.SetSelectedGameObject(nullptr);
    }
    // Last, so listeners find the field unfocused and may activate it again.
    onEndEdit.Invoke(m_text);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::Update() {
    if (!m_focused) return;
    if (IOnScreenKeyboard* keyboard = OnScreenKeyboard::GetHook()) {
        const std::string_view typed = keyboard->GetText();
        // Read before the status, so characters arriving together with Done are kept. If the
        // keyboard holds "a1" in an integer field, this calls SetText each frame, but Assign sees
        // "1" again and does not notify.
        if (typed != m_text) SetText(typed);
        switch (keyboard->GetStatus()) {
            case KeyboardStatus::Visible:
                break;
            case KeyboardStatus::Canceled:
                // Restored before editing ends, so onEndEdit receives the old text.
                SetText(m_textBeforeEdit);
                DeactivateInputField();
                return;
            case KeyboardStatus::Done:
            case KeyboardStatus::LostFocus:
                DeactivateInputField();
                return;
        }
    }
    // Also reached without a keyboard hook, so a Return key press can end the edit there.
    if (lineType == LineType::SingleLine && Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

}  // namespace engine
