// UI texts: colour tags become spans over the plain text, the preferred width grows with
// the text, wrapping and truncation follow the rectangle, best fit finds the largest
// size that fits, and the same text measures the same every time.
#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/ui/HtmlColor.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/engine_ui/UITestSupport.h"

namespace engine::testing {
namespace {

// Covers text from markup to glyphs: tag parsing and colour parsing are tested alone, then a Text
// component on a canvas is measured, wrapped, fitted and turned into a mesh. Layout tests use a
// 300x200 rectangle and font size 40, which their limits are written against. Widths depend on the
// default font, so the checks compare measurements with each other or with the rectangle and avoid
// fixed glyph sizes. Setters take effect on the next getter or BuildMesh call, with no frame in
// between.
struct SpanRow {
    const char* text;
    const char* plain;
    std::vector<TextColorRange> spans;
};

TEST(RichText, ColourTagsBecomeSpans) {
    const Color green(0, 1, 0);
    const Color red(1, 0, 0);
    // Spans are half-open ranges into the plain text, after tags are removed. "Attack + 5(" is 11
    // characters long, so the two coloured ones are 11 to 13. A nested tag splits its outer span
    // in three, and an unclosed tag runs to the end of the text. Tags that are not understood,
    // such as bold or an unknown colour, stay in the text as written.
    const SpanRow rows[] = {
        {"plain", "plain", {}},
        {"Attack + 5(<color=#00ff00>+5</color>)", "Attack + 5(+5)", {{11, 13, green}}},
        {"<color=#ff0000>-3</color> and <color=#00ff00>+2</color>",
         "-3 and +2",
         {{0, 2, red}, {7, 9, green}}},
        {"a<color=#ff0000>b<color=#00ff00>c</color>d</color>e",
         "abcde",
         {{1, 2, red}, {2, 3, green}, {3, 4, red}}},
        {"<color=\"red\">quoted name</color>", "quoted name", {{0, 11, red}}},
        {"<color=#ff000080>half</color>", "half", {{0, 4, Color(1, 0, 0, 128.0f / 255.0f)}}},
        {"unclosed <color=#00ff00>runs on", "unclosed runs on", {{9, 16, green}}},
        {"<b>kept</b> <color=nocolor>x</color>", "<b>kept</b> <color=nocolor>x</color>", {}},
        {"stray </color> stays", "stray </color> stays", {}},
    };
    // Shared by all rows, so Parse has to replace the old contents; appended leftovers would fail
    // the next row.
    std::string plain;
    std::vector<TextColorRange> spans;
    for (const SpanRow& row : rows) {
        SCOPED_TRACE(row.text);
        RichText::Parse(row.text, plain, spans);
        EXPECT_EQ(plain, row.plain);
        // Stops here on a mismatch, since the loop below indexes both lists with the same i.
        ASSERT_EQ(spans.size(), row.spans.size());
        for (size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].begin, row.spans[i].begin);
            EXPECT_EQ(spans[i].end, row.spans[i].end);
            EXPECT_EQ(spans[i].color, row.spans[i].color);
        }
    }
}

TEST(HtmlColor, ParsesHexAndNamesAndRefusesTheRest) {
    Color color;
    ASSERT_TRUE(HtmlColor::TryParse("#FF00DB", color));
    // Hex DB is 219, and alpha is 1 when only six digits are given.
    EXPECT_EQ(color, Color(1, 0, 219.0f / 255.0f, 1));
    ASSERT_TRUE(HtmlColor::TryParse("Yellow", color));
    EXPECT_EQ(color, Color(1, 1, 0, 1));
    // Set to a known colour first, to show that a refused string leaves the output untouched.
    color = Color::White();
    EXPECT_FALSE(HtmlColor::TryParse("no colour", color));
    // Five digits is not an accepted hex length.
    EXPECT_FALSE(HtmlColor::TryParse("#12345", color));
    EXPECT_EQ(color, Color::White());
}

class TextTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so tests can dereference
        // Font::Default() and text freely.
        ASSERT_NE(Font::Default(), nullptr);
        canvas = MakeCanvas();
        text = Make<Text>(canvas->GetTransform(), "TxtGold", Vector2(), Vector2(300, 200));
        text->SetFontSize(40);
    }
    Canvas* canvas = nullptr;
    Text* text = nullptr;
};

TEST_F(TextTest, PreferredWidthGrowsWithTheText) {
    // Starts below zero so that the empty string passes the strict comparison even at width 0.
    float previous = -1.0f;
    for (const char* value : {"", "1", "12", "120", "1,200", "12,000", "1,200,000"}) {
        SCOPED_TRACE(value);
        text->SetText(value);
        EXPECT_GT(text->GetPreferredWidth(), previous);
        previous = text->GetPreferredWidth();
    }
    // Tags take no room.
    text->SetText("1,200,000");
    const float plainWidth = text->GetPreferredWidth();
    text->SetText("<color=#ff0000>1,200</color>,000");
    EXPECT_FLOAT_EQ(text->GetPreferredWidth(), plainWidth);
    text->SetSupportRichText(false);
    // With rich text off the tags are drawn as ordinary characters and add to the width.
    EXPECT_GT(text->GetPreferredWidth(), plainWidth);
    // The longest line counts.
    text->SetSupportRichText(true);
    text->SetText("1,200,000\n1");
    EXPECT_FLOAT_EQ(text->GetPreferredWidth(), plainWidth);
}

TEST_F(TextTest, MeasuresTheSameEveryTime) {
    text->SetText("Clear Stage 2 to unlock");
    const float width = text->GetPreferredWidth();
    for (int i = 0; i < 3; ++i) {
        // A new component each time, so the width is measured afresh and cannot come from a layout
        // the first one has kept. The comparison is exact, without tolerance.
        Text* again = Make<Text>(canvas->GetTransform(), "again", Vector2(), Vector2(300, 200));
        again->SetFontSize(40);
        again->SetText("Clear Stage 2 to unlock");
        EXPECT_EQ(again->GetPreferredWidth(), width);
    }
}

TEST_F(TextTest, WrapsAtTheWidthAndTruncatesToTheHeight) {
    text->SetText("one two three four five six seven eight nine ten");
    const int wrappedLines = static_cast<int>(text->GetLayout().lines.size());
    EXPECT_GT(wrappedLines, 2);
    for (const TextLine& line : text->GetLayout().lines) EXPECT_LE(line.width, 300.0f);
    // 200 units hold only as many lines as their height allows.
    const float lineHeight = text->GetLayout().lineHeight;
    // Only whole lines count, so the division is rounded down: a line height of 48 would give 200
    // / 48 = 4 visible lines. The min covers text that needs fewer lines than would fit.
    EXPECT_EQ(text->GetVisibleLineCount(), std::min(wrappedLines, static_cast<int>(200.0f / lineHeight)));
    text->SetVerticalOverflow(Text::VerticalWrapMode::Overflow);
    // Vertical overflow changes how many lines are shown, not how the text is wrapped.
    EXPECT_EQ(text->GetVisibleLineCount(), wrappedLines);
    text->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    EXPECT_EQ(text->GetLayout().lines.size(), 1u);
    // Explicit line breaks always break.
    text->SetText("Lv.3\nLv.4");
    EXPECT_EQ(text->GetLayout().lines.size(), 2u);
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
    // Keeps the phrase on one line, so its width can be compared with MeasureText below.
    text->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    text->SetResizeTextForBestFit(true);
    text->SetBestFitRange(10, 120);
    text->SetText("Reach Stage");
    const int size = text->GetEffectiveFontSize();
    // Strictly inside the range, which shows that the size came from fitting and not from either
    // limit.
    EXPECT_GT(size, 10);
    EXPECT_LT(size, 120);
    const Font& font = *Font::Default();
    EXPECT_LE(MeasureText(font, static_cast<float>(size), "Reach Stage").x, 300.0f + 0.01f);
    // One size larger must be too wide, which proves the chosen size is the largest and not merely
    // one that fits. The 0.01 allows for float rounding.
    EXPECT_GT(MeasureText(font, static_cast<float>(size + 1), "Reach Stage").x, 300.0f - 0.01f);
    text->SetText("R");
    EXPECT_GT(text->GetEffectiveFontSize(), size);  // a shorter text is limited by the height
}

TEST_F(TextTest, ColouredSpanTintsItsGlyphs) {
    text->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    text->color = Color(1, 1, 1, 0.5f);
    text->SetText("a<color=#00ff00>b</color>");
    UIMesh mesh;
    text->BuildMesh(mesh);
    // Four vertices per glyph: 0 to 3 belong to "a" and 4 to 7 to "b". Tags produce no quads.
    ASSERT_EQ(mesh.Vertices().size(), 8u);  // two glyph quads
    EXPECT_EQ(mesh.Vertices()[0].color, Color(1, 1, 1, 0.5f));
    // The span supplies the green, and its alpha of 1 is multiplied by the graphic's 0.5.
    EXPECT_EQ(mesh.Vertices()[4].color, Color(0, 1, 0, 0.5f));  // the graphic's alpha still applies
}

TEST_F(TextTest, AlignmentPlacesTheBlockInTheRectangle) {
    text->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    text->SetText("x");
    UIMesh mesh;
    // Returns the first vertex of the only glyph. The mesh is reused between calls, so BuildMesh
    // must clear it first, or index 0 would keep giving the first alignment's result.
    const auto leftOf = [&](TextAnchor anchor) {
        text->SetAlignment(anchor);
        text->BuildMesh(mesh);
        return mesh.Vertices()[0].position;
    };
    const Vector2 upperLeft = leftOf(TextAnchor::UpperLeft);
    const Vector2 middleCenter = leftOf(TextAnchor::MiddleCenter);
    const Vector2 lowerRight = leftOf(TextAnchor::LowerRight);
    // The rectangle runs from -150 to 150 around its centred pivot, so upper left starts near
    // -150.
    EXPECT_LT(upperLeft.x, -140.0f);
    EXPECT_NEAR(middleCenter.x, (upperLeft.x + lowerRight.x) * 0.5f, 0.51f);
    // This is still the glyph's left side, so it stops short of 150 by about the width of the "x".
    EXPECT_GT(lowerRight.x, 120.0f);
    // Y points up, so a higher placement has the larger value.
    EXPECT_GT(upperLeft.y, middleCenter.y);
    EXPECT_GT(middleCenter.y, lowerRight.y);
}

}  // namespace
}  // namespace engine::testing
