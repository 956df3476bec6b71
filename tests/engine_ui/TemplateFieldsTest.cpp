// UI components from templates: fields written through the type registry (as documents
// write them) take effect, and a cloned UI tree keeps its placement, sprites and texts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/UIImage.h"
#include "tests/engine_ui/UITestSupport.h"

namespace engine::testing {
namespace {

// Runs JSON fields through TypeRegistry::LoadFields into live UI components, then checks the
// result through their ordinary getters. Loading into a rectangle writes the values only; the
// placement is worked out in a later frame, and only while the canvas above it is enabled, so
// those tests call Frame before reading sizes. The last two tests load no JSON and cover cloning
// and sprite precedence instead. Expected positions assume a 1080x1920 canvas with world
// coordinates starting at its bottom-left corner.
class NoReferences final : public FieldLoadContext {
public:
    // Resolves any reference to null, which is enough because the JSON used below holds only plain
    // values.
    Object* ResolveReference(const nlohmann::json&) override { return nullptr; }
};

class TemplateFieldsTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas();
    }
    Canvas* canvas = nullptr;
    // Handed to each LoadFields call of a test.
    NoReferences context;
};

TEST_F(TemplateFieldsTest, EveryUiComponentIsRegisteredByName) {
    // The count is two higher than the 19 names looked up below, so the number and the list have
    // to be kept up to date separately.
    EXPECT_EQ(RegisterUIComponents(), 21);
    for (const char* name :
         {"RectTransform", "Canvas", "CanvasScaler", "UIImage", "RawImage", "Text", "Shadow", "Outline",
          "RectMask", "Button", "Toggle", "ToggleGroup", "Slider", "InputField", "ScrollRect",
          "GridLayoutGroup", "HorizontalLayoutGroup", "VerticalLayoutGroup", "ContentSizeFitter"}) {
        SCOPED_TRACE(name);
        const TypeInfo* type = TypeRegistry::Find(name);
        // ASSERT leaves the test on the first missing name, so the lookups after the loop can
        // dereference RectTransform and Button without a check of their own.
        ASSERT_NE(type, nullptr);
        EXPECT_TRUE(static_cast<bool>(type->create));
    }
    EXPECT_TRUE(TypeRegistry::Find("RectTransform")->isTransform);
    EXPECT_NE(TypeRegistry::Find("Button")->FindField("interactable"), nullptr);  // inherited from Selectable
}

TEST_F(TemplateFieldsTest, RectTransformFieldsLoadedStraightInAreAppliedByTheNextFrame) {
    RectTransform* rect = MakeRect(canvas->GetTransform(), "Front", Vector2(), Vector2(10, 10));
    const auto fields = nlohmann::json::parse(
        R"({"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 120],
            "anchoredPosition": [0, -23]})");
    ASSERT_TRUE(TypeRegistry::LoadFields(*rect, fields, context, "test"));
    // The rectangle is still 10x10 in layout terms until this frame applies the loaded fields.
    Frame();
    EXPECT_EQ(rect->GetSize(), Vector2(1080, 120));
    const auto corners = rect->GetWorldCorners();
    // Corner 1 is top-left. The pivot is on the top edge and the anchors are at the parent's top,
    // so anchoredPosition.y of -23 puts that edge 23 below 1920.
    EXPECT_NEAR(corners[1].y, 1920.0f - 23.0f, 0.01f);
}

TEST_F(TemplateFieldsTest, FieldsLoadedUnderADisabledCanvasWaitUntilItIsEnabled) {
    Canvas* later = MakeCanvas("Later");
    RectTransform* rect = MakeRect(later->GetTransform(), "Front", Vector2(), Vector2(10, 10));
    // Disabled before loading, so no frame gets a chance to apply the new fields early.
    later->SetEnabled(false);
    ASSERT_TRUE(TypeRegistry::LoadFields(
        *rect, nlohmann::json::parse(R"({"anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [0, 120]})"),
        context, "test"));
    // Several frames show that the fields are held back, not just one frame late.
    Frame(3);
    EXPECT_EQ(rect->GetSize(), Vector2(10, 10));

    later->SetEnabled(true);
    // The fields loaded earlier must survive the disabled period: the full-width anchors now give
    // 1080 + 0, and sizeDelta gives the height of 120.
    Frame();
    EXPECT_EQ(rect->GetSize(), Vector2(1080, 120));
}

TEST_F(TemplateFieldsTest, ParentAndChildLoadedTogetherPlaceTheChildInItsParentsNewRectangle) {
    RectTransform* panel = MakeRect(canvas->GetTransform(), "Panel", Vector2(), Vector2(10, 10));
    RectTransform* fill = MakeRect(panel, "Fill", Vector2(), Vector2(10, 10));
    // The child is loaded before its parent on purpose. Had its size been fixed at once against
    // the 10-wide panel, it would be 5 wide instead of half of 600.
    ASSERT_TRUE(TypeRegistry::LoadFields(
        *fill, nlohmann::json::parse(R"({"anchorMin": [0, 0], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]})"),
        context, "test"));
    ASSERT_TRUE(TypeRegistry::LoadFields(*panel, nlohmann::json::parse(R"({"sizeDelta": [600, 300]})"),
                                         context, "test"));
    Frame();
    EXPECT_EQ(panel->GetSize(), Vector2(600, 300));
    EXPECT_EQ(fill->GetSize(), Vector2(300, 300));
    // The panel is centred at x 540 and 600 wide, so its left edge, shared with the child, is at
    // 240.
    EXPECT_NEAR(fill->GetWorldCorners()[0].x, 540.0f - 300.0f, 0.01f);
}

TEST_F(TemplateFieldsTest, WidgetFieldsLoadThroughTheRegistry) {
    Text* text = Make<Text>(canvas->GetTransform(), "UnlockText", Vector2(), Vector2(600, 100));
    const auto textFields = nlohmann::json::parse(
        R"({"text": "Clear Stage 2 to unlock", "fontSize": 48, "alignment": "MiddleCenter",
            "horizontalOverflow": "Overflow"})");
    text->SetEnabled(false);  // a document loads fields before the component wakes
    ASSERT_TRUE(TypeRegistry::LoadFields(*text, textFields, context, "test"));
    text->SetEnabled(true);
    EXPECT_EQ(text->GetPlainText(), "Clear Stage 2 to unlock");
    EXPECT_EQ(text->GetEffectiveFontSize(), 48);
    // At size 48 the text stays on one line because the loaded horizontal overflow turns wrapping
    // off.
    EXPECT_EQ(text->GetLayout().lines.size(), 1u);

    auto* grid = Make<GridLayoutGroup>(canvas->GetTransform(), "Content", Vector2(), Vector2(400, 400));
    ASSERT_TRUE(TypeRegistry::LoadFields(
        *grid,
        nlohmann::json::parse(
            R"({"cellSize": [1080, 1920], "constraint": "FixedRowCount", "constraintCount": 1,
                                         "padding": [1, 2, 3, 4]})"),
        context, "test"));
    EXPECT_EQ(grid->cellSize, Vector2(1080, 1920));
    // Enum fields are written by enumerator name in the JSON.
    EXPECT_EQ(grid->constraint, GridLayoutGroup::Constraint::FixedRowCount);
    // The four array numbers fill RectOffset in its declaration order.
    EXPECT_EQ(grid->padding, (RectOffset{1, 2, 3, 4}));

    auto* button = Make<Button>(canvas->GetTransform(), "HomeButton", Vector2(), Vector2(100, 100));
    // The capture has to exist before the failing load, or the warning would be missed.
    LogCapture capture;
    // A value of the wrong type makes the load return false, names the field in a warning and
    // leaves the field at its old value, here true.
    EXPECT_FALSE(TypeRegistry::LoadFields(*button, nlohmann::json::parse(R"({"interactable": "yes"})"),
                                          context, "test"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "interactable"));
    EXPECT_TRUE(button->IsInteractable());
    ASSERT_TRUE(TypeRegistry::LoadFields(*button, nlohmann::json::parse(R"({"interactable": false})"),
                                         context, "test"));
    EXPECT_FALSE(button->IsInteractable());
}

TEST_F(TemplateFieldsTest, ClonedTreeKeepsPlacementSpritesAndTexts) {
    RectTransform* card = MakeRect(canvas->GetTransform(), "StartView", Vector2(100, 50), Vector2(300, 400));
    card->SetAnchors(Vector2(0, 0), Vector2(0, 0));
    // Replaces the (100, 50) given to MakeRect, so the clone is checked against values set after
    // creation.
    card->SetAnchoredPosition(Vector2(200, 300));
    auto* image = card->GetGameObject()->AddComponent<UIImage>();
    image->SetSprite(std::make_shared<Sprite>(Texture::Create(engine::Image(8, 8)), "theme"));
    Text* name = Make<Text>(card, "ThemeNameText", Vector2(0, -150), Vector2(280, 60));
    name->SetText("Forest");
    GameObject* clone = Object::Instantiate(card->GetGameObject(), canvas->GetTransform());
    ASSERT_NE(clone, nullptr);
    auto* cloneRect = RectTransform::Of(clone);
    ASSERT_NE(cloneRect, nullptr);
    EXPECT_EQ(cloneRect->GetAnchorMin(), Vector2(0, 0));
    EXPECT_EQ(cloneRect->GetAnchoredPosition(), Vector2(200, 300));
    EXPECT_EQ(cloneRect->GetSize(), Vector2(300, 400));
    // World positions match because the clone goes under the same canvas as the original.
    EXPECT_EQ(cloneRect->GetPosition(), card->GetPosition());
    // Compares pointers: the clone shares the sprite object and does not get a copy of it.
    EXPECT_EQ(clone->GetComponent<UIImage>()->GetSprite(), image->GetSprite());
    Transform* cloneName = cloneRect->Find("ThemeNameText");
    ASSERT_NE(cloneName, nullptr);
    EXPECT_EQ(cloneName->GetGameObject()->GetComponent<Text>()->GetText(), "Forest");
    // The child's position is relative to the card, so it is unchanged wherever the clone is
    // placed.
    EXPECT_EQ(RectTransform::Cast(cloneName)->GetAnchoredPosition(), Vector2(0, -150));
}

TEST_F(TemplateFieldsTest, ASpriteSetInCodeBeforeTheFirstEnableIsNotReplacedByTheTemplatesPath) {
    RectTransform* cell = MakeRect(canvas->GetTransform(), "Cell", Vector2(), Vector2(100, 100));
    // Deactivated before the component is added, so that SetActive(true) further down is the
    // image's first enable.
    cell->GetGameObject()->SetActive(false);
    auto* image = cell->GetGameObject()->AddComponent<UIImage>();
    image->spritePath.path = "Textures/ui/button";
    const auto shown = std::make_shared<Sprite>(Texture::Create(engine::Image(8, 8)), "icon");
    // Must come after the path is set and before activation; that first enable is the moment when
    // the path could override the sprite.
    image->SetSprite(shown);
    cell->GetGameObject()->SetActive(true);
    EXPECT_EQ(image->GetSprite(), shown);
}

}  // namespace
}  // namespace engine::testing
