// The art description is read strictly (a bad entry stops the build with a message
// naming it) and every sprite is painted as described: fill, outline, glyph.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "tools/art_generator/ArtDescription.h"
#include "tools/art_generator/SpritePainter.h"

namespace art {
namespace {

using engine::Color32;
using engine::LogCapture;
using engine::LogLevel;

TEST(ArtDescription, ReadsEveryField) {
    const auto entries = ParseArtDescription(R"({"sprites": [
        {"path": "Textures/ui/button", "size": [96, 48], "shape": "roundedRect", "cornerRadius": 12,
         "fill": "#F2994A", "outline": "#A04000", "outlineWidth": 6, "glyph": "OK", "glyphColor": "#FFFFFF",
         "glyphSize": 20, "pixelsPerUnit": 50, "pivot": [0.5, 0], "border": [16, 16, 16, 16]},
        {"path": "Textures/game/bullet", "size": [32, 32], "shape": "circle"}]})");
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 2u);
    const SpriteEntry& button = (*entries)[0];
    EXPECT_EQ(button.path, "Textures/ui/button");
    EXPECT_EQ(button.width, 96);
    EXPECT_EQ(button.height, 48);
    EXPECT_EQ(button.shape, Shape::RoundedRect);
    EXPECT_EQ(button.fill.ToColor32(), (Color32{0xF2, 0x99, 0x4A, 255}));
    EXPECT_FLOAT_EQ(button.outlineWidth, 6);
    EXPECT_EQ(button.glyph, "OK");
    ASSERT_TRUE(button.pixelsPerUnit.has_value());
    EXPECT_FLOAT_EQ(*button.pixelsPerUnit, 50);
    ASSERT_TRUE(button.border.has_value());
    EXPECT_EQ(*button.border, engine::Vector4(16, 16, 16, 16));
    EXPECT_FALSE((*entries)[1].pixelsPerUnit.has_value());
    EXPECT_FALSE((*entries)[1].border.has_value());
}

TEST(ArtDescription, RefusesBrokenEntriesNamingThem) {
    const struct {
        const char* json;
        const char* logged;
    } rows[] = {
        {"not json", "not valid JSON"},
        {R"({"art": []})", "\"sprites\" array"},
        {R"({"sprites": [{"path": "../escape", "size": [8, 8], "shape": "rect"}]})", "\"path\""},
        {R"({"sprites": [{"path": "/abs", "size": [8, 8], "shape": "rect"}]})", "\"path\""},
        {R"({"sprites": [{"path": "a", "size": [8, 8], "shape": "blob"}]})", "\"shape\""},
        {R"({"sprites": [{"path": "a", "size": [8, 8], "shape": "rect", "fill": "red"}]})", "\"fill\""},
        {R"({"sprites": [{"path": "a", "size": [0, 8], "shape": "rect"}]})", "\"size\""},
        {R"({"sprites": [{"path": "a", "shape": "rect"}]})", "\"size\" is missing"},
        {R"({"sprites": [{"path": "a", "size": [8, 8], "shape": "rect", "border": [5, 0, 5, 0]}]})",
         "\"border\""},
        {R"({"sprites": [{"path": "a", "size": [8, 8], "shape": "rect"}, {"path": "a", "size": [8, 8], "shape": "rect"}]})",
         "repeats the path"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.json);
        LogCapture capture;
        EXPECT_FALSE(ParseArtDescription(row.json).has_value());
        EXPECT_TRUE(capture.Contains(LogLevel::Error, row.logged));
    }
}

TEST(SpritePainter, PaintsFillOutlineAndGlyph) {
    SpriteEntry entry;
    entry.path = "Textures/game/hero";
    entry.width = 64;
    entry.height = 64;
    entry.shape = Shape::Circle;
    entry.fill = engine::Color(0, 0, 1, 1);
    entry.outline = engine::Color::White();
    entry.outlineWidth = 4;
    entry.glyph = "K";
    entry.glyphColor = engine::Color(1, 0, 0, 1);
    const auto font = engine::Font::Default();
    ASSERT_NE(font, nullptr);
    const engine::Image image = PaintSprite(entry, font.get());
    ASSERT_EQ(image.GetWidth(), 64);
    EXPECT_EQ(image.GetPixel(0, 0), (Color32{0, 0, 0, 0}));           // outside the circle
    EXPECT_EQ(image.GetPixel(1, 32), (Color32{255, 255, 255, 255}));  // the outline at the edge
    EXPECT_EQ(image.GetPixel(8, 32), (Color32{0, 0, 255, 255}));      // fill
    int glyph = 0;
    for (int y = 16; y < 48; ++y) {
        for (int x = 16; x < 48; ++x)
            glyph += image.GetPixel(x, y).r > 200 && image.GetPixel(x, y).b < 60 ? 1 : 0;
    }
    EXPECT_GT(glyph, 40);

    entry.glyph.clear();
    entry.shape = Shape::Diamond;
    const engine::Image diamond = PaintSprite(entry, nullptr);
    EXPECT_EQ(diamond.GetPixel(32, 32), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(diamond.GetPixel(4, 4), (Color32{0, 0, 0, 0}));
}

TEST(SpritePainter, ShadesTheLowerShareOfTheShapeUnderTheOutline) {
    SpriteEntry entry;
    entry.width = 40;
    entry.height = 40;
    entry.shape = Shape::Rect;
    entry.fill = engine::Color(0, 0, 1, 1);
    entry.shade = engine::Color(1, 0, 0, 1);
    entry.shadeShare = 0.25f;
    entry.outline = engine::Color::White();
    entry.outlineWidth = 2;
    const engine::Image image = PaintSprite(entry, nullptr);
    // The painter draws with y up: row 0 is the bottom of the picture.
    EXPECT_EQ(image.GetPixel(20, 4), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(image.GetPixel(20, 20), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(image.GetPixel(20, 1), (Color32{255, 255, 255, 255}));  // the outline stays on top

    entry.shadeShare = 0.0f;
    EXPECT_EQ(PaintSprite(entry, nullptr).GetPixel(20, 4), (Color32{0, 0, 255, 255}));
}

}  // namespace
}  // namespace art
