// Widgets as screens use them: button click lists, interactable and colour states,
// toggles with value events and groups, sliders with ranges and whole numbers, input
// fields with content types, limits and the on-screen keyboard hook.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/OnScreenKeyboard.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIImage.h"
#include "tests/engine_ui/UITestSupport.h"

namespace engine::testing {
namespace {

// Builds widgets on a new canvas, drives them with simulated taps, drags and direct calls, then
// compares their state, graphics and raised events. The base fixture resets the engine and makes
// the canvas before a test adds widgets; the slider and input field fixtures build on it with
// child rectangles, event recorders and a fake keyboard. Pointer positions are offsets from the
// canvas centre, so a widget made at (0, 200) is tapped at that same offset. Input and keyboard
// changes take effect through engine frames, which is why a frame passes between a change and its
// check.
class WidgetTest : public UITest {
protected:
    void SetUp() override {
        // The engine reset and the screen size come first: the canvas is created inside that
        // engine and fitted to that screen.
        UITest::SetUp();
        canvas = MakeCanvas();
    }
    template <typename T>
    T* Widget(const char* name, Vector2 position, Vector2 size = Vector2(200, 100)) {
        auto* widget = Make<T>(canvas->GetTransform(), name, position, size);
        // A widget whose object has no graphic gets an image, so it has something to tint and a
        // surface for the finger to hit. The image is added after the widget, so a widget can't
        // count on finding it at the moment it is added.
        if (widget->GetGameObject()->template GetComponent<Graphic>() == nullptr) {
            widget->GetGameObject()->template AddComponent<UIImage>();
        }
        return widget;
    }
    Canvas* canvas = nullptr;
};

// ---- Button ------------------------------------------------------------------------------------

TEST_F(WidgetTest, ButtonClickListenersAddRemoveAndRemoveAll) {
    auto* button = Widget<Button>("StartButton", Vector2());
    std::vector<std::string> calls;
    // The id is the only handle for taking a lambda off the list again, so the first listener's id
    // is kept.
    const ListenerId first = button->onClick.AddListener([&] { calls.push_back("first"); });
    button->onClick.AddListener([&] { calls.push_back("second"); });
    Tap(1, ScreenOf(Vector2()));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(button->onClick.RemoveListener(first));
    // The id stopped being valid with the first removal; a repeat reports false and leaves the
    // second listener in place.
    EXPECT_FALSE(button->onClick.RemoveListener(first));
    calls.clear();
    Tap(1, ScreenOf(Vector2()));
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([&] { calls.push_back("only"); });
    calls.clear();
    Tap(1, ScreenOf(Vector2()));
    EXPECT_EQ(calls, (std::vector<std::string>{"only"}));
}

TEST_F(WidgetTest, ListenerRemovingItselfDuringTheClickIsSafe) {
    auto* button = Widget<Button>("button", Vector2());
    int runs = 0;
    ListenerId self = 0;
    // The lambda captures self by reference because the id is known only once AddListener has
    // returned. Captured by value it would still be 0 when the click comes.
    self = button->onClick.AddListener([&] {
        ++runs;
        button->onClick.RemoveListener(self);
        button->onClick.AddListener([&] { runs += 10; });
    });
    button->Press();
    EXPECT_EQ(runs, 1);  // the listener added meanwhile waits for the next click
    button->Press();
    // The first press left runs at 1 and swapped the listeners, so the second press runs just the
    // new one: 1 + 10 = 11.
    EXPECT_EQ(runs, 11);
}

class ClickReceiver final : public Behaviour {
public:
    void OnClickStartBtn() { ++clicks; }
    int clicks = 0;
};
ENGINE_COMPONENT(ClickReceiver, Behaviour);
// Registers the method under its name, which is what lets a button reach it from a plain string.
ENGINE_METHODS(ClickReceiver, OnClickStartBtn);

TEST_F(WidgetTest, ClickMessageFromATemplateReachesItsTarget) {
    auto* button = Widget<Button>("Start_Button", Vector2());
    GameObject* page = GameObject::Create("MainStartView");
    auto* receiver = page->AddComponent<ClickReceiver>();
    // No click listener is added here; the method name and the target object are the whole
    // connection between button and receiver.
    button->clickMessage = "OnClickStartBtn";
    button->messageTarget = page;
    Tap(1, ScreenOf(Vector2()));
    EXPECT_EQ(receiver->clicks, 1);
}

TEST_F(WidgetTest, NonInteractableButtonIgnoresClicksAndShowsTheDisabledColour) {
    auto* button = Widget<Button>("button", Vector2());
    // Without a fade the disabled tint is reached at once, so the colour check below needs no
    // extra frames.
    button->colors.fadeDuration = 0.0f;
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    button->SetInteractable(false);
    Tap(1, ScreenOf(Vector2()));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->GetCurrentSelectionState(), Selectable::SelectionState::Disabled);
    EXPECT_EQ(button->GetTargetGraphic()->GetCurrentTint(), button->colors.disabledColor);
    button->SetInteractable(true);
    Tap(1, ScreenOf(Vector2()));
    // The tap made while disabled was dropped, not held back, so the count is 1 and not 2.
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ColourStatesFollowTheFingerAndFade) {
    auto* button = Widget<Button>("button", Vector2());
    const Graphic* graphic = button->GetTargetGraphic();
    EXPECT_EQ(graphic->GetCurrentTint(), button->colors.normalColor);
    Down(1, ScreenOf(Vector2()));
    Frame();
    EXPECT_EQ(button->GetCurrentSelectionState(), Selectable::SelectionState::Pressed);
    // The tint fades over 0.1 s of real time: part way after one frame, there after ten.
    EXPECT_NE(graphic->GetCurrentTint(), button->colors.pressedColor);
    Frame(10);
    EXPECT_EQ(graphic->GetCurrentTint(), button->colors.pressedColor);
    // Released, it stays the event system's selection until something else is pressed.
    Up(1, ScreenOf(Vector2()));
    Frame(10);
    EXPECT_EQ(button->GetCurrentSelectionState(), Selectable::SelectionState::Selected);
    EXPECT_EQ(graphic->GetCurrentTint(), button->colors.selectedColor);
    // This point is (540, 1660) on screen: inside the 1920 high screen but far outside the 200 x
    // 100 button, so the press lands on nothing and takes the selection away.
    Tap(1, ScreenOf(Vector2(0, 700)));
    Frame(10);
    EXPECT_EQ(button->GetCurrentSelectionState(), Selectable::SelectionState::Normal);
    EXPECT_EQ(graphic->GetCurrentTint(), button->colors.normalColor);
}

TEST_F(WidgetTest, SpriteSwapShowsThePressedSpriteAndRestoresTheImagesOwn) {
    auto* button = Widget<Button>("CloseButton", Vector2());
    auto* image = button->GetGameObject()->GetComponent<UIImage>();
    auto normal = std::make_shared<Sprite>(Texture::Create(engine::Image(4, 4)), "normal");
    auto pressed = std::make_shared<Sprite>(Texture::Create(engine::Image(4, 4)), "pressed");
    // The transition kind decides what a state change touches: here the sprite of the image
    // instead of its tint.
    button->transition = Selectable::Transition::SpriteSwap;
    button->spriteState.pressedSprite = pressed;
    image->SetSprite(normal);  // set after the button woke, as a skin loader does
    Down(1, ScreenOf(Vector2()));
    Frame();
    EXPECT_EQ(image->GetSprite(), pressed);
    Up(1, ScreenOf(Vector2()));
    Frame();
    // No sprite is given for the selected state the button enters on release, so the image falls
    // back to its own. That must be the sprite set last, not one remembered from when the button
    // was created.
    EXPECT_EQ(image->GetSprite(), normal);
}

// ---- Toggle ------------------------------------------------------------------------------------

TEST_F(WidgetTest, ToggleFlipsOnClickAndReportsEachChange) {
    auto* toggle = Widget<Toggle>("ToggleUseEffect", Vector2());
    auto* check = Make<UIImage>(toggle->GetTransform(), "check", Vector2(), Vector2(50, 50));
    // The check mark lies over the middle of the toggle, right where the tap lands; it must let
    // the finger through to the toggle.
    check->raycastTarget = false;
    toggle->graphic = check;
    std::vector<bool> values;
    toggle->onValueChanged.AddListener([&](bool on) { values.push_back(on); });
    EXPECT_TRUE(toggle->IsOn());
    Tap(1, ScreenOf(Vector2()));
    EXPECT_FALSE(toggle->IsOn());
    // The toggle shows its value by enabling or disabling this graphic, which stays in the scene
    // either way.
    EXPECT_FALSE(check->IsEnabled());
    Tap(1, ScreenOf(Vector2()));
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(check->IsEnabled());
    toggle->SetIsOn(true);  // no change, no event
    toggle->SetIsOnWithoutNotify(false);
    // Two entries for the two taps: setting the value it already had and the silent set added
    // none.
    EXPECT_EQ(values, (std::vector<bool>{false, true}));
}

TEST_F(WidgetTest, ToggleGroupKeepsOneOn) {
    // The group sits outside the canvas; the tabs know it by the pointer given to SetGroup, not by
    // their place in the hierarchy.
    auto* groupObject = GameObject::Create<RectTransform>("tabs");
    auto* group = groupObject->AddComponent<ToggleGroup>();
    Toggle* tabs[3];
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        tabs[i] = Widget<Toggle>(i == 0   ? "Tab0"
                                 : i == 1 ? "Tab1"
                                          : "Tab2",
                                 Vector2(-300.0f + 300.0f * i, 0));
        // The start values are set before the tab joins the group and gets its listener. The group
        // then begins with just tab 0 on, and the setup leaves no entries in changes.
        tabs[i]->SetIsOnWithoutNotify(i == 0);
        tabs[i]->SetGroup(group);
        // The index is captured by value since the loop variable is gone by the time a tab
        // reports.
        tabs[i]->onValueChanged.AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? " on" : " off")); });
    }
    Tap(1, ScreenOf(Vector2(300, 0)));
    EXPECT_FALSE(tabs[0]->IsOn());
    EXPECT_TRUE(tabs[2]->IsOn());
    // The tab that loses its place reports before the one that takes it, so a listener hears the
    // old page close before the new one opens.
    EXPECT_EQ(changes, (std::vector<std::string>{"0 off", "2 on"}));
    // The only one on stays on when tapped again.
    Tap(1, ScreenOf(Vector2(300, 0)));
    EXPECT_TRUE(tabs[2]->IsOn());
    ASSERT_EQ(group->ActiveToggles().size(), 1u);
    // With this flag set, the same tap that was refused a moment ago turns the last tab off and
    // leaves the group with none on.
    group->allowSwitchOff = true;
    Tap(1, ScreenOf(Vector2(300, 0)));
    EXPECT_FALSE(group->AnyTogglesOn());
}

// ---- Slider ------------------------------------------------------------------------------------

class SliderTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        slider = Widget<Slider>("SliderNum", Vector2(), Vector2(400, 40));
        RectTransform* area = MakeRect(slider->GetTransform(), "Fill Area", Vector2(), Vector2());
        // Anchors in opposite corners with a zero size delta make the area as large as the slider,
        // 400 x 40. The widths and positions checked later rest on this.
        area->SetAnchors(Vector2(0, 0), Vector2(1, 1));
        fill = MakeRect(area, "Fill", Vector2(), Vector2());
        // The fill must not catch the finger meant for the slider behind it.
        fill->GetGameObject()->AddComponent<UIImage>()->raycastTarget = false;
        slider->fillRect = fill;
        RectTransform* handleArea = MakeRect(slider->GetTransform(), "Handle Area", Vector2(), Vector2());
        handleArea->SetAnchors(Vector2(0, 0), Vector2(1, 1));
        handle = MakeRect(handleArea, "Handle", Vector2(), Vector2(20, 40));
        slider->handleRect = handle;
        // Added last, so values holds only what the tests themselves cause.
        slider->onValueChanged.AddListener([this](float value) { values.push_back(value); });
    }
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, ValueIsClampedAndShownByFillAndHandle) {
    slider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.25f);
    // A quarter of the 400 unit width is 100.
    EXPECT_NEAR(fill->GetSize().x, 100.0f, 1e-3f);
    // The slider runs from -200 to 200 around its centre, so a quarter along is -200 + 100 = -100.
    EXPECT_NEAR(handle->GetPosition().x - slider->GetTransform()->GetPosition().x, -100.0f, 1e-3f);
    slider->SetValue(7.0f);
    EXPECT_FLOAT_EQ(slider->GetValue(), 1.0f);
    // The current value 1 also lies within 0 to 12, so the new range changes nothing and raises no
    // event.
    slider->SetRange(0.0f, 12.0f);
    slider->SetValue(3.0f);
    EXPECT_FLOAT_EQ(slider->GetNormalizedValue(), 0.25f);  // 3 of 12 monsters
    // The value is 3 and already whole, so switching this on is silent as well; 4.6 is then
    // rounded to 5, and that is the value reported.
    slider->SetWholeNumbers(true);
    slider->SetValue(4.6f);
    EXPECT_FLOAT_EQ(slider->GetValue(), 5.0f);
    EXPECT_EQ(values, (std::vector<float>{0.25f, 1.0f, 3.0f, 5.0f}));
    slider->SetValueWithoutNotify(2.0f);
    EXPECT_EQ(values.size(), 4u);
}

TEST_F(SliderTest, PressAndDragSetTheValueUnderTheFinger) {
    // (100 + 200) / 400 = 0.75. The press alone sets the value; no movement is needed.
    Down(1, ScreenOf(Vector2(100, 0)));  // three quarters along
    Frame();
    EXPECT_NEAR(slider->GetValue(), 0.75f, 1e-3f);
    // (-150 + 200) / 400 = 0.125.
    Move(1, ScreenOf(Vector2(-150, 0)));
    Frame();
    EXPECT_NEAR(slider->GetValue(), 0.125f, 1e-3f);
    // This is x = -360 on screen, well past the left end. The drag still belongs to the slider,
    // and the value stops at the minimum.
    Move(1, ScreenOf(Vector2(-900, 0)));
    Frame();
    EXPECT_NEAR(slider->GetValue(), 0.0f, 1e-6f);
    Up(1, ScreenOf(Vector2(-900, 0)));
    Frame();
}

TEST_F(SliderTest, FilledImageFillUsesTheFillAmount) {
    auto* image = fill->GetGameObject()->GetComponent<UIImage>();
    // For a filled image the slider writes the fill amount, where a plain fill has its rectangle
    // resized.
    image->type = UIImage::Type::Filled;
    image->fillMethod = UIImage::FillMethod::Horizontal;
    slider->SetValue(0.4f);
    EXPECT_FLOAT_EQ(image->GetFillAmount(), 0.4f);
}

// ---- Input field ---------------------------------------------------------------------------------

class FakeKeyboard final : public IOnScreenKeyboard {
public:
    // Starts from the text the field hands over and resets the status, so a Done or Canceled from
    // an earlier edit can't end the new one.
    void Open(const KeyboardRequest& request) override {
        opened = request;
        text = request.text;
        visible = true;
        status = KeyboardStatus::Visible;
    }
    // Text and status stay as they were; only the visibility changes.
    void Close() override { visible = false; }
    [[nodiscard]] bool IsVisible() const override { return visible; }
    [[nodiscard]] Rect GetArea() const override { return visible ? Rect(0, 0, 1080, 700) : Rect(); }
    // The view points into the text member, so it goes stale once a test assigns new text.
    [[nodiscard]] std::string_view GetText() const override { return text; }
    [[nodiscard]] KeyboardStatus GetStatus() const override { return status; }
    void SetInputLineHidden(bool hidden) override { lineHidden = hidden; }

    KeyboardRequest opened;
    std::string text;
    bool visible = false;
    bool lineHidden = false;
    KeyboardStatus status = KeyboardStatus::Visible;
};

class InputFieldTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        keyboard = std::make_shared<FakeKeyboard>();
        // The hook and the test share this object, so the test can type into it and see what the
        // field asked for.
        OnScreenKeyboard::SetHook(keyboard);
        field = Widget<InputField>("EmailText", Vector2(0, 200), Vector2(600, 100));
        label = Make<Text>(field->GetTransform(), "Text", Vector2(), Vector2(580, 80));
        label->raycastTarget = false;
        hint = Make<Text>(field->GetTransform(), "Placeholder", Vector2(), Vector2(580, 80));
        hint->raycastTarget = false;
        hint->SetText("Your e-mail");
        field->textComponent = label;
        field->placeholder = hint;
        // Runs after the label and placeholder are assigned, so they can show the empty text, and
        // before the listeners, so nothing it raises gets recorded.
        field->SetText("");
        field->onValueChanged.AddListener([this](const std::string& text) { changes.push_back(text); });
        field->onEndEdit.AddListener([this](const std::string& text) { ends.push_back(text); });
    }
    void TearDown() override {
        // The hook is set through a static call and not tied to the engine, so it is taken out
        // here; otherwise the next test could meet this one's keyboard.
        OnScreenKeyboard::SetHook(nullptr);
        WidgetTest::TearDown();
    }
    std::shared_ptr<FakeKeyboard> keyboard;
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TapFocusesTypingShowsAndDoneEndsTheEdit) {
    EXPECT_TRUE(hint->IsEnabled());
    // Set before the tap, because the keyboard type goes out with the request made when the field
    // gains focus.
    field->contentType = InputField::ContentType::EmailAddress;
    Tap(1, ScreenOf(Vector2(0, 200)));
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(keyboard->visible);
    EXPECT_EQ(keyboard->opened.type, KeyboardType::EmailAddress);
    // Stands for the player typing: the field reads the keyboard's text during the next frame
    // instead of being told of it.
    keyboard->text = "a@b.c";
    Frame();
    EXPECT_EQ(field->GetText(), "a@b.c");
    EXPECT_EQ(label->GetText(), "a@b.c");
    EXPECT_FALSE(hint->IsEnabled());
    keyboard->status = KeyboardStatus::Done;
    Frame();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(keyboard->visible);
    // One change and one end: finishing the edit doesn't report the same text as a change again.
    EXPECT_EQ(changes, (std::vector<std::string>{"a@b.c"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"a@b.c"}));
}

TEST_F(InputFieldTest, TappingElsewhereEndsTheEdit) {
    Tap(1, ScreenOf(Vector2(0, 200)));
    keyboard->text = "hello";
    Frame();
    // Empty canvas below the field. Losing focus this way keeps the typed text and ends the edit
    // as Done would.
    Tap(1, ScreenOf(Vector2(0, -600)));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"hello"}));
}

TEST_F(InputFieldTest, CancelGoesBackToTheTextBeforeEditing) {
    field->SetText("kept");
    Tap(1, ScreenOf(Vector2(0, 200)));
    keyboard->text = "typo";
    Frame();
    keyboard->status = KeyboardStatus::Canceled;
    Frame();
    EXPECT_EQ(field->GetText(), "kept");
    // Cancelling also raises the end event, and it carries the restored text, not the typed one.
    EXPECT_EQ(ends.back(), "kept");
}

TEST_F(InputFieldTest, ContentTypesAndLimitsValidate) {
    struct Row {
        InputField::ContentType type;
        int limit;
        const char* typed;
        const char* kept;
    };
    using Type = InputField::ContentType;
    // A limit of 0 means no limit. A minus counts only in front, so "-12a3-4" becomes "-1234", and
    // a second decimal point is dropped. The last row holds four characters of three bytes each; a
    // limit of 3 keeps nine bytes, so characters are counted, not bytes.
    const Row rows[] = {
        {Type::Standard, 0, "any text!\nline", "any text!line"},
        {Type::IntegerNumber, 0, "-12a3-4", "-1234"},
        {Type::DecimalNumber, 0, "3.14.15", "3.1415"},
        {Type::Pin, 4, "12345", "1234"},
        {Type::Alphanumeric, 0, "ab c_9", "abc9"},
        {Type::EmailAddress, 0, "me @mail.com", "me@mail.com"},
        {Type::Standard, 3, "\xE5\x8F\x8D\xE9\xA6\x88\xE6\x88\x90\xE5\x8A\x9F",
         "\xE5\x8F\x8D\xE9\xA6\x88\xE6\x88\x90"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        field->contentType = row.type;
        field->characterLimit = row.limit;
        EXPECT_EQ(field->Validate(row.typed), row.kept);
    }
}

TEST_F(InputFieldTest, PasswordShowsAsterisks) {
    field->contentType = InputField::ContentType::Password;
    field->SetText("secret");
    // One asterisk for each of the six letters. Only the label is masked; the field still returns
    // the real text.
    EXPECT_EQ(label->GetText(), "******");
    EXPECT_EQ(field->GetText(), "secret");
}

TEST_F(InputFieldTest, KeyboardAreaAndInputLineGoThroughTheHook) {
    OnScreenKeyboard::SetInputLineHidden(true);
    EXPECT_TRUE(keyboard->lineHidden);
    EXPECT_FALSE(OnScreenKeyboard::IsVisible());
    // Opens the keyboard without a tap and within the call itself, as no frame passes before the
    // next check.
    field->ActivateInputField();
    EXPECT_TRUE(OnScreenKeyboard::IsVisible());
    EXPECT_EQ(OnScreenKeyboard::GetArea().height, 700.0f);
    OnScreenKeyboard::SetInputLineHidden(false);
}

}  // namespace
}  // namespace engine::testing
