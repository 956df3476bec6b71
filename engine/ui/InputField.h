// A text entry: tapped, it takes the focus and opens the on-screen keyboard (through the
// platform's hook); what is typed is validated by the content type (digits only, a
// number, an e-mail address...), cut to the character limit and shown in its text
// component (as asterisks for passwords and PINs), with the placeholder shown while it is empty.
// Each change runs the value-changed listeners; the end of editing (keyboard done, a tap
// elsewhere, Return on a single line) runs the end-edit listeners with the final text.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class InputField final : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType {
        Standard,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin
    };
    enum class LineType { SingleLine, MultiLine };

    [[nodiscard]] const std::string& GetText() const { return m_text; }
    // Validated and cut to the limit; notifies when the text changed.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    // What `text` becomes under this field's content type, line type and limit.
    [[nodiscard]] std::string Validate(std::string_view text) const;

    [[nodiscard]] bool IsFocused() const { return m_focused; }
    // Takes the focus and opens the keyboard (when interactable).
    void ActivateInputField();
    // Ends editing: closes the keyboard and runs the end-edit listeners.
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDeselect() override;

    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    int characterLimit = 0;  // code points; 0 is no limit
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    // Template field names: text, textComponent, placeholder, contentType, lineType,
    // characterLimit (and Selectable's).
    static void DescribeFields(TypeBuilder<InputField>& builder);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Assign(std::string text, bool notify);
    void ShowText();

    std::string m_text;
    std::string m_textBeforeEdit;
    std::string m_shown;  // reused buffer of the displayed text
    bool m_focused = false;
};

template <>
struct EnumNames<InputField::ContentType> {
    static constexpr std::pair<std::string_view, InputField::ContentType> values[] = {
        {"Standard", InputField::ContentType::Standard},
        {"IntegerNumber", InputField::ContentType::IntegerNumber},
        {"DecimalNumber", InputField::ContentType::DecimalNumber},
        {"Alphanumeric", InputField::ContentType::Alphanumeric},
        {"Name", InputField::ContentType::Name},
        {"EmailAddress", InputField::ContentType::EmailAddress},
        {"Password", InputField::ContentType::Password},
        {"Pin", InputField::ContentType::Pin}};
};
template <>
struct EnumNames<InputField::LineType> {
    static constexpr std::pair<std::string_view, InputField::LineType> values[] = {
        {"SingleLine", InputField::LineType::SingleLine}, {"MultiLine", InputField::LineType::MultiLine}};
};

ENGINE_COMPONENT_DESCRIBED(InputField, "InputField", Selectable, &InputField::DescribeFields);

}  // namespace engine
