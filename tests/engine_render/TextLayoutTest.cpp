// Text measurement and layout: widths grow with text and size, repeat exactly, wrap at
// spaces within a width, and the drawn glyphs stay inside the measured box.
#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/TextLayout.h"

namespace engine {
namespace {

// Measures strings, builds layouts and finally draws one, checking that the three agree. SetUp
// fetches the default font, which the tests share through the fixture and pass by reference.
// MeasureText gives just the size, while TextLayout::Build gives lines with placed glyphs.
// Expected values are mostly computed from other measurements rather than written as numbers, so
// they do not hang on the exact widths of the font.
class TextLayoutTest : public testing::Test {
protected:
    void SetUp() override {
        font = Font::Default();
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can
        // dereference the font without checking it again.
        ASSERT_NE(font, nullptr);
    }
    std::shared_ptr<Font> font;
};

TEST_F(TextLayoutTest, WidthGrowsWithTextAndSize) {
    // Each string extends the one before it. "iW " against "iW" shows that a trailing space counts
    // towards the width.
    const char* texts[] = {"", "i", "iW", "iW ", "iW x", "iW xy", "iW xyz 1234"};
    // Starts below zero so that the empty text, with width 0, passes the strict comparison.
    float previous = -1.0f;
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const float width = MeasureText(*font, 32, text).x;
        EXPECT_GT(width, previous);
        previous = width;
    }
    float previousSize = 0.0f;
    for (float size : {8.0f, 12.0f, 20.0f, 36.0f, 72.0f}) {
        SCOPED_TRACE(size);
        const Vector2 measured = MeasureText(*font, size, "Volley Knight");
        EXPECT_GT(measured.x, previousSize);
        EXPECT_GE(measured.y, size);
        previousSize = measured.x;
    }
}

TEST_F(TextLayoutTest, MeasurementIsDeterministic) {
    const Vector2 first = MeasureText(*font, 40, "Level 12 - Boss!");
    // A second, separately loaded font object must give the very same widths, so the results
    // cannot depend on what the first one has already measured. The comparisons are exact on
    // purpose.
    const auto other = Font::LoadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    ASSERT_NE(other, nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(MeasureText(*font, 40, "Level 12 - Boss!").x, first.x);
        EXPECT_EQ(MeasureText(*other, 40, "Level 12 - Boss!").x, first.x);
    }
    // The width of a line is the sum of its advances: no kerning between letters.
    const float av = MeasureText(*font, 40, "AV").x;
    // A and V are a classic kerning pair; with kerning the line would be narrower than the two
    // advances together.
    EXPECT_FLOAT_EQ(av, font->GetGlyph('A', 40).advance + font->GetGlyph('V', 40).advance);
}

TEST_F(TextLayoutTest, LinesBreakAtNewlinesAndWithinAWidth) {
    const float lineHeight = font->GetLineHeight(20);
    const TextLayout two = TextLayout::Build(*font, 20, "first\nsecond");
    ASSERT_EQ(two.lines.size(), 2u);
    EXPECT_FLOAT_EQ(two.size.y, 2 * lineHeight);
    // The layout is as wide as its widest line, here the second.
    EXPECT_FLOAT_EQ(two.size.x, PreferredTextWidth(*font, 20, "second"));
    EXPECT_FLOAT_EQ(two.lines[1].baseline - two.lines[0].baseline, lineHeight);

    const float wordWidth = MeasureText(*font, 20, "hello").x;
    const TextLayout wrapped =
        TextLayout::Build(*font, 20, "hello hello hello", TextLayoutDef{.maxWidth = wordWidth * 2.2f});
    ASSERT_EQ(wrapped.lines.size(), 2u);
    EXPECT_EQ(wrapped.lines[1].glyphs.size(), 5u);        // the space at the break is dropped
    EXPECT_FLOAT_EQ(wrapped.lines[1].glyphs[0].x, 0.0f);  // the wrapped line starts flush
    EXPECT_LE(wrapped.size.x, wordWidth * 2.2f);
    // Indices count bytes in the source text, including the dropped space: two times "hello " is
    // 12.
    EXPECT_EQ(wrapped.lines[1].glyphs[0].byteIndex, 12u);

    // A word longer than the width breaks between letters instead of overflowing.
    const TextLayout broken =
        TextLayout::Build(*font, 20, "abcdefghij", TextLayoutDef{.maxWidth = wordWidth});
    EXPECT_GT(broken.lines.size(), 1u);
    for (const TextLine& line : broken.lines) EXPECT_LE(line.width, wordWidth);

    // Empty text still has one line and its full height, but no width.
    const TextLayout empty = TextLayout::Build(*font, 20, "");
    EXPECT_EQ(empty.lines.size(), 1u);
    EXPECT_EQ(empty.size.x, 0.0f);
    EXPECT_FLOAT_EQ(empty.size.y, lineHeight);
}

TEST_F(TextLayoutTest, AlignmentShiftsLinesWithinTheWidth) {
    const float width = MeasureText(*font, 20, "ab").x;
    const TextLayout centred = TextLayout::Build(
        *font, 20, "ab", TextLayoutDef{.maxWidth = 100, .alignment = TextAlignment::Center});
    // The free room is 100 - width; centring puts half of it before the line, right alignment puts
    // in the whole of it.
    EXPECT_FLOAT_EQ(centred.lines[0].glyphs[0].x, (100 - width) / 2);
    const TextLayout right =
        TextLayout::Build(*font, 20, "ab", TextLayoutDef{.maxWidth = 100, .alignment = TextAlignment::Right});
    EXPECT_FLOAT_EQ(right.lines[0].glyphs[0].x, 100 - width);
}

TEST_F(TextLayoutTest, ControlCharactersTakeNoRoomAndTabsAreSpaces) {
    // The \x01 has to stand last in its literal, since a hex escape swallows any hex digits that
    // follow it.
    EXPECT_FLOAT_EQ(MeasureText(*font, 20, "a\rb\x01").x, MeasureText(*font, 20, "ab").x);
    EXPECT_FLOAT_EQ(MeasureText(*font, 20, "a\tb").x, MeasureText(*font, 20, "a b").x);
    // A carriage return takes no room and breaks no line itself, so "\r\n" makes one break, not
    // two.
    EXPECT_EQ(TextLayout::Build(*font, 20, "a\r\nb").lines.size(), 2u);
}

TEST_F(TextLayoutTest, MalformedUtf8StillLaysOut) {
    // 0xFF is not valid anywhere in UTF-8, and 0xC3 opens a two-byte sequence that "b" cannot
    // finish. The literal is split so that "b" is not read as part of the escape.
    const TextLayout layout = TextLayout::Build(*font, 20,
                                                std::string_view("a\xff\xc3"
                                                                 "b",
                                                                 4));
    ASSERT_EQ(layout.lines.size(), 1u);
    // Four bytes give four glyphs: a bad byte takes one place and does not swallow the letter
    // after it.
    EXPECT_EQ(layout.lines[0].glyphs.size(), 4u);
    EXPECT_EQ(layout.lines[0].glyphs[1].codepoint, 0xFFFDu);
}

TEST_F(TextLayoutTest, DrawnTextStaysInsideItsMeasuredBox) {
    SoftwareRenderDevice device(200, 60);
    const TextLayout layout = TextLayout::Build(*font, 24, "Hit 42");
    const Vector2 topLeft(10, 50);
    // Byte range with its end excluded: in "Hit 42" the digits are bytes 4 and 5.
    const TextColorRange digits[] = {{4, 6, Color::Red()}};
    device.DrawText(*font, layout, topLeft, Color::White(), digits);
    const Image& image = device.GetImage();
    int white = 0, red = 0, outside = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            const Color32 c = image.GetPixel(x, y);
            if (c.a == 0) continue;
            // The box hangs down from topLeft, since y grows upward. One extra column is allowed
            // on the right.
            const bool inside = x >= 10 && x < 10 + layout.size.x + 1 && y <= 50 && y >= 50 - layout.size.y;
            outside += inside ? 0 : 1;
            // Counts only fully opaque pixels; softened glyph edges have a lower alpha and belong
            // to neither count.
            if (c.r == 255 && c.g == 255 && c.a == 255) ++white;
            if (c.r == 255 && c.g == 0 && c.a == 255) ++red;
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(white, 20);
    EXPECT_GT(red, 20);
}

}  // namespace
}  // namespace engine
