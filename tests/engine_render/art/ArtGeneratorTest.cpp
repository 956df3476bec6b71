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

// Runs the two halves of the art tool separately: ParseArtDescription turns JSON text into sprite
// entries, and PaintSprite turns an entry into an image. The parser gives either the whole list or
// nothing, with a logged error that names the faulty field. The painter tests fill in SpriteEntry
// by hand, so they do not depend on the parser. Painting goes from the base shape to the parts in
// list order, and within a shape from fill through shade to outline. The font pointer may be null
// when an entry has no glyph.
TEST(ArtDescription, ReadsEveryField) {
    const auto entries = ParseArtDescription(R"({"sprites": [
        {"path": "Textures/ui/button", "size": [96, 48], "shape": "roundedRect", "cornerRadius": 12,
         "fill": "#F2994A", "outline": "#A04000", "outlineWidth": 6, "glyph": "OK", "glyphColor": "#FFFFFF",
         "glyphSize": 20, "pixelsPerUnit": 50, "pivot": [0.5, 0], "border": [16, 16, 16, 16]},
        {"path": "Textures/game/bullet", "size": [32, 32], "shape": "circle"}]})");
    // The list is dereferenced below, so a failed parse has to end the test here; the size check
    // protects the index access in the same way.
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 2u);
    const SpriteEntry& button = (*entries)[0];
    EXPECT_EQ(button.path, "Textures/ui/button");
    EXPECT_EQ(button.width, 96);
    EXPECT_EQ(button.height, 48);
    EXPECT_EQ(button.shape, Shape::RoundedRect);
    // The pairs of hex digits are red, green and blue; alpha is not written in the text and comes
    // out as 255.
    EXPECT_EQ(button.fill.ToColor32(), (Color32{0xF2, 0x99, 0x4A, 255}));
    EXPECT_FLOAT_EQ(button.outlineWidth, 6);
    EXPECT_EQ(button.glyph, "OK");
    ASSERT_TRUE(button.pixelsPerUnit.has_value());
    EXPECT_FLOAT_EQ(*button.pixelsPerUnit, 50);
    ASSERT_TRUE(button.border.has_value());
    EXPECT_EQ(*button.border, engine::Vector4(16, 16, 16, 16));
    // Fields left out of the JSON stay unset instead of taking a default, so a reader of the entry
    // can tell "not given" from a given value.
    EXPECT_FALSE((*entries)[1].pixelsPerUnit.has_value());
    EXPECT_FALSE((*entries)[1].border.has_value());
}

// Each row breaks one rule and expects an error containing the given piece of text. Fields of a
// part are named with its index from zero: in the row with two parts the first is valid, so the
// message must say parts[1]. Some rows fail only in combination: a border of 5 fits a sprite 8
// wide, but 5 + 5 = 10 does not, and the two entries with the same path are each valid alone.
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
        {R"({"sprites": [{"path": "a", "size": [8, 8], "parts": {}}]})", "\"parts\""},
        {R"({"sprites": [{"path": "a", "size": [8, 8], "parts": [7]}]})", "\"parts[0].\" is not an object"},
        {R"({"sprites": [{"path": "a", "size": [8, 8], "parts": [{"shape": "blob", "size": [2, 2]}]}]})",
         "\"parts[0].shape\""},
        {R"({"sprites": [{"path": "a", "size": [8, 8], "parts": [{"shape": "circle"}]}]})",
         "\"parts[0].size\" is missing"},
        {R"({"sprites": [{"path": "a", "size": [8, 8], "parts": [{"shape": "circle", "size": [2, 2]}, {"shape": "polygon", "points": [[0, 0], [1, 1]]}]}]})",
         "\"parts[1].points\""},
        {R"({"sprites": [{"path": "a", "size": [8, 8], "parts": [{"shape": "circle", "size": [2, 2], "at": [90, 0]}]}]})",
         "\"parts[0].at\""},
        {R"({"sprites": [{"path": "a", "size": [8, 8], "parts": [{"shape": "circle", "size": [2, 2], "mirror": 1}]}]})",
         "\"parts[0].mirror\""},
        {R"({"sprites": [{"path": "a", "size": [8, 8], "shape": "polygon"}]})", "polygon is for parts only"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.json);
        // Created anew for each row, so an error logged for an earlier row cannot satisfy this
        // one.
        LogCapture capture;
        EXPECT_FALSE(ParseArtDescription(row.json).has_value());
        EXPECT_TRUE(capture.Contains(LogLevel::Error, row.logged));
    }
}

// An entry may have a base shape, parts, or both. The enemy has no "shape" of its own and consists
// of parts alone; the coin has a base circle with a part on it.
TEST(ArtDescription, ReadsComposedSpritesWithOrWithoutABaseShape) {
    const auto entries = ParseArtDescription(R"({"sprites": [
        {"path": "Textures/game/enemy", "size": [128, 128], "parts": [
          {"shape": "ellipse", "at": [0, -10], "size": [90, 70], "fill": "#27AE60", "shade": "#1E8449",
           "shadeShare": 0.3, "outline": "#1B2440", "outlineWidth": 6},
          {"shape": "circle", "at": [-16, 8], "size": [14, 18], "fill": "#FFFFFF", "mirror": true},
          {"shape": "polygon", "at": [0, 40], "points": [[-10, 0], [10, 0], [0, 20]], "rotation": 30,
           "cornerRadius": 3}]},
        {"path": "Textures/game/coin", "size": [64, 64], "shape": "circle", "fill": "#F1C40F",
         "parts": [{"shape": "teardrop", "size": [10, 20]}]}]})");
    ASSERT_TRUE(entries.has_value());
    const SpriteEntry& enemy = (*entries)[0];
    EXPECT_FALSE(enemy.hasBaseShape);
    // Has to be fatal, because parts[0] to parts[2] are read without a bounds check below.
    ASSERT_EQ(enemy.parts.size(), 3u);
    EXPECT_EQ(enemy.parts[0].shape, Shape::Ellipse);
    EXPECT_EQ(enemy.parts[0].at, engine::Vector2(0, -10));
    EXPECT_EQ(enemy.parts[0].size, engine::Vector2(90, 70));
    EXPECT_EQ(enemy.parts[0].shade.ToColor32(), (Color32{0x1E, 0x84, 0x49, 255}));
    EXPECT_FLOAT_EQ(enemy.parts[0].outlineWidth, 6);
    EXPECT_TRUE(enemy.parts[1].mirror);
    // Mirroring is off unless the JSON asks for it.
    EXPECT_FALSE(enemy.parts[0].mirror);
    EXPECT_EQ(enemy.parts[2].shape, Shape::Polygon);
    ASSERT_EQ(enemy.parts[2].points.size(), 3u);
    EXPECT_EQ(enemy.parts[2].points[2], engine::Vector2(0, 20));
    EXPECT_FLOAT_EQ(enemy.parts[2].rotationDegrees, 30);
    const SpriteEntry& coin = (*entries)[1];
    EXPECT_TRUE(coin.hasBaseShape);
    EXPECT_EQ(coin.shape, Shape::Circle);
    // The number of parts is not checked first here; at() throws on an empty list, which
    // googletest reports as a failure, where operator[] would read past the end.
    EXPECT_EQ(coin.parts.at(0).shape, Shape::Teardrop);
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
    // The outline lies inside the shape: at half height the 4-pixel band covers x from 0 to 4.
    // Pixel 1 is in it, while pixel 8 below is already fill.
    EXPECT_EQ(image.GetPixel(1, 32), (Color32{255, 255, 255, 255}));  // the outline at the edge
    EXPECT_EQ(image.GetPixel(8, 32), (Color32{0, 0, 255, 255}));      // fill
    // Looks for strong red with little blue, which leaves out both the white outline and the blue
    // fill. Only the middle 32 x 32 pixels are searched.
    int glyph = 0;
    for (int y = 16; y < 48; ++y) {
        for (int x = 16; x < 48; ++x)
            glyph += image.GetPixel(x, y).r > 200 && image.GetPixel(x, y).b < 60 ? 1 : 0;
    }
    EXPECT_GT(glyph, 40);

    // Without a glyph no text is drawn, so the null font passed below is allowed.
    entry.glyph.clear();
    entry.shape = Shape::Diamond;
    const engine::Image diamond = PaintSprite(entry, nullptr);
    EXPECT_EQ(diamond.GetPixel(32, 32), (Color32{0, 0, 255, 255}));
    // A diamond leaves the corners of its box empty: the centre of this pixel is 27.5 from the
    // middle on both axes, 55 in sum, where the edge is at 32.
    EXPECT_EQ(diamond.GetPixel(4, 4), (Color32{0, 0, 0, 0}));
}

TEST(SpritePainter, ShadesTheLowerShareOfTheShapeUnderTheOutline) {
    SpriteEntry entry;
    entry.width = 40;
    entry.height = 40;
    entry.shape = Shape::Rect;
    entry.fill = engine::Color(0, 0, 1, 1);
    entry.shade = engine::Color(1, 0, 0, 1);
    // A quarter of 40 is 10 rows from the bottom, so row 4 is in the shade and row 20 well above
    // it.
    entry.shadeShare = 0.25f;
    entry.outline = engine::Color::White();
    entry.outlineWidth = 2;
    const engine::Image image = PaintSprite(entry, nullptr);
    // The painter draws with y up: row 0 is the bottom of the picture.
    EXPECT_EQ(image.GetPixel(20, 4), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(image.GetPixel(20, 20), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(image.GetPixel(20, 1), (Color32{255, 255, 255, 255}));  // the outline stays on top

    // A share of zero switches the band off although a shade colour is still set.
    entry.shadeShare = 0.0f;
    EXPECT_EQ(PaintSprite(entry, nullptr).GetPixel(20, 4), (Color32{0, 0, 255, 255}));
}

// Each row paints one part on an empty 64 x 64 sprite (centre at 32, 32; y up) and
// checks a pixel that must carry the part's fill and one that must stay empty.
TEST(SpritePainter, PaintsEachPartShapeAtItsPlace) {
    const Color32 fill{0, 0, 255, 255};
    const Color32 empty{0, 0, 0, 0};
    // Builds a plain part without outline, shade or rotation. The position is an offset from the
    // sprite's centre, so {10, -10} puts the part's middle at pixel position (42, 22).
    const auto part = [](Shape shape, engine::Vector2 at, engine::Vector2 size) {
        SpritePart p;
        p.shape = shape;
        p.at = at;
        p.size = size;
        p.fill = engine::Color(0, 0, 1, 1);
        return p;
    };
    // Unrotated, the bar would cover x 12 to 52 and y 28 to 36. After the quarter turn the two
    // ranges are swapped, so (32, 48) is filled and (48, 32), formerly inside, is empty.
    SpritePart rotated = part(Shape::Rect, {0, 0}, {40, 8});
    rotated.rotationDegrees = 90;  // a bar across becomes a bar upright
    // The circle sits at x = 32 - 20 = 12. Its image is reflected across the vertical centre line
    // to x = 52, and the space between them stays empty.
    SpritePart mirrored = part(Shape::Circle, {-20, 0}, {10, 10});
    mirrored.mirror = true;
    // The size stays zero because a polygon takes its extent from its points. These are offsets
    // from the part's own place, here (32, 42), so the corners land at (12, 22), (52, 22) and (52,
    // 42).
    SpritePart polygon = part(Shape::Polygon, {0, 10}, {0, 0});
    polygon.points = {{-20, -20}, {20, -20}, {20, 0}};  // the lower right half of a square
    // Copied after the points are set, so the two polygons differ only in the radius. Pixel (51,
    // 22) lies in the sharp corner at (52, 22) and is the one the rounding must cut away.
    SpritePart roundedPolygon = polygon;
    roundedPolygon.cornerRadius = 10;
    const struct {
        const char* what;
        SpritePart part;
        int insideX, insideY, outsideX, outsideY;
    } rows[] = {
        {"an ellipse off the centre", part(Shape::Ellipse, {10, -10}, {30, 10}), 42, 22, 42, 30},
        {"a teardrop: round below", part(Shape::Teardrop, {0, 0}, {30, 50}), 32, 12, 20, 50},
        {"a teardrop: pointed above", part(Shape::Teardrop, {0, 0}, {30, 50}), 32, 52, 44, 52},
        {"a rounded triangle: apex up", part(Shape::RoundedTriangle, {0, 0}, {40, 40}), 32, 45, 14, 50},
        {"a rounded triangle: corners cut", part(Shape::RoundedTriangle, {0, 0}, {40, 40}), 32, 14, 12, 12},
        {"a rotated bar", rotated, 32, 48, 48, 32},
        {"the original of a mirrored part", mirrored, 12, 32, 32, 32},
        {"the mirror image of a part", mirrored, 52, 32, 32, 40},
        {"a polygon's own points", polygon, 48, 26, 16, 40},
        {"a polygon with rounded corners", roundedPolygon, 44, 26, 51, 22},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        SpriteEntry entry;
        entry.width = 64;
        entry.height = 64;
        // With the base shape switched off only the part is painted, so a pixel outside it must
        // keep the zeros of the empty image.
        entry.hasBaseShape = false;
        entry.parts = {row.part};
        const engine::Image image = PaintSprite(entry, nullptr);
        EXPECT_EQ(image.GetPixel(row.insideX, row.insideY), fill);
        EXPECT_EQ(image.GetPixel(row.outsideX, row.outsideY), empty);
    }
}

TEST(SpritePainter, LayersPartsInOrderOverTheBaseWithShadeAndOutline) {
    SpriteEntry entry;
    entry.width = 64;
    entry.height = 64;
    entry.shape = Shape::Rect;
    entry.fill = engine::Color(0, 1, 0, 1);
    SpritePart body;
    // The part is centred on the 64 x 64 sprite and spans 12 to 52 on both axes. Its shade takes a
    // quarter of 40, rows 12 to 21, and the outline covers the outer 2 pixels, which explains the
    // rows checked below.
    body.shape = Shape::Rect;
    body.size = {40, 40};
    body.fill = engine::Color(0, 0, 1, 1);
    body.shade = engine::Color(1, 0, 0, 1);
    body.shadeShare = 0.25f;
    body.outline = engine::Color::White();
    body.outlineWidth = 2;
    SpritePart eye;
    eye.shape = Shape::Circle;
    // Ten above the centre, so its middle is at (32, 42), inside the body; it is visible only
    // because it comes later in the list.
    eye.at = {0, 10};
    eye.size = {6, 6};
    eye.fill = engine::Color(0, 0, 0, 1);
    entry.parts = {body, eye};
    const engine::Image image = PaintSprite(entry, nullptr);
    EXPECT_EQ(image.GetPixel(4, 4), (Color32{0, 255, 0, 255}));        // the base around the part
    EXPECT_EQ(image.GetPixel(32, 32), (Color32{0, 0, 255, 255}));      // the part over the base
    EXPECT_EQ(image.GetPixel(32, 16), (Color32{255, 0, 0, 255}));      // its shade: the lowest quarter
    EXPECT_EQ(image.GetPixel(32, 12), (Color32{255, 255, 255, 255}));  // its outline over the shade
    EXPECT_EQ(image.GetPixel(32, 42), (Color32{0, 0, 0, 255}));        // the later part on top

    // A rotated part's shade follows the part: turned upside down, the band is on top.
    entry.parts = {body};
    // The half turn moves the shade from rows 12 to 21 up to rows 42 to 51. Row 47 becomes red,
    // and row 17, shaded before, shows the plain fill.
    entry.parts[0].rotationDegrees = 180;
    const engine::Image turned = PaintSprite(entry, nullptr);
    EXPECT_EQ(turned.GetPixel(32, 47), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(turned.GetPixel(32, 17), (Color32{0, 0, 255, 255}));
}

}  // namespace
}  // namespace art
