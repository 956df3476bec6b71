// Pixel checks of the offscreen rasteriser: coverage of filled shapes, blending,
// clipping, textures, nine-slices and render targets.
#include <gtest/gtest.h>

#include <set>

#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Draws small figures on in-memory devices and reads the result back pixel by pixel through
// GetImage. Drawing goes to the device's own image, or to a render target while one is set. Pixel
// (x, y) has its centre at (x + 0.5, y + 0.5), y grows upward, and a filled shape colours a pixel
// when that centre lies inside it. A fresh device holds zero in its four channels, so untouched
// pixels compare equal to kTransparent. The tests build their own devices, so no drawing carries
// over from one to the next.
constexpr Color32 kTransparent{0, 0, 0, 0};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

// Compares the four channels exactly: a pixel one step off in a single channel is not counted, so
// the totals below also catch wrong blending.
int CountPixels(const Image& image, Color32 color) {
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) count += image.GetPixel(x, y) == color ? 1 : 0;
    }
    return count;
}

TEST(SoftwareRaster, FilledCircleCoversCentreNotOutside) {
    SoftwareRenderDevice device(64, 64);
    device.FillCircle({32, 32}, 10, Color::Red());
    const Image& image = device.GetImage();
    EXPECT_EQ(image.GetPixel(32, 32), kRed);
    EXPECT_EQ(image.GetPixel(40, 32), kRed);          // centre 40.5 lies 8.5 from the middle
    EXPECT_EQ(image.GetPixel(43, 32), kTransparent);  // 11.5 away
    EXPECT_EQ(image.GetPixel(40, 40), kTransparent);  // (8.5, 8.5) away: 12 > 10
    EXPECT_EQ(image.GetPixel(0, 0), kTransparent);
    // Area close to pi r^2.
    EXPECT_NEAR(CountPixels(image, kRed), 314, 12);
}

TEST(SoftwareRaster, RectCoversPixelsWhoseCentresLieInside) {
    struct Row {
        Rect rect;
        int expectedPixels;
    };
    // Expected counts follow from the centres: the first rectangle spans x 2 to 6 and y 3 to 8, so
    // 4 * 5 = 20, and the last keeps only 0 to 5 on both axes, 5 * 5 = 25.
    const Row rows[] = {
        {Rect(2, 3, 4, 5), 20},       // whole pixels
        {Rect(2.4f, 3, 1.2f, 1), 2},  // covers the centres 2.5 and 3.5
        {Rect(2.6f, 3, 0.8f, 1), 0},  // misses every centre
        {Rect(0, 0, 0.5f, 0.5f), 0},  // centre on its right and top edges: left to the neighbours there
        {Rect(-5, -5, 10, 10), 25},   // clipped by the target
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << row.rect.x << "," << row.rect.y << " " << row.rect.width << "x" << row.rect.height);
        // A new device for each row, or the red left by earlier rows would add to the count.
        SoftwareRenderDevice device(16, 16);
        device.FillRect(row.rect, Color::Red());
        EXPECT_EQ(CountPixels(device.GetImage(), kRed), row.expectedPixels);
    }
}

TEST(SoftwareRaster, AdjacentRectsShareTheirEdgeWithoutOverlap) {
    SoftwareRenderDevice device(8, 8);
    device.Clear(Color::Black());
    // Half alpha makes errors at the seam visible. Column 4 has its centre at 4.5: drawn once over
    // black it gives 128, drawn by both rectangles about 192, by neither 0.
    const Color half(1, 1, 1, 0.5f);
    device.FillRect(Rect(0, 0, 4.5f, 8), half);
    device.FillRect(Rect(4.5f, 0, 3.5f, 8), half);
    // Every pixel blended exactly once, including the column whose centre is on the seam.
    EXPECT_EQ(CountPixels(device.GetImage(), Color32{128, 128, 128, 255}), 64);
}

TEST(SoftwareRaster, AlphaBlendMixesWithWhatIsBelow) {
    SoftwareRenderDevice device(4, 4);
    device.Clear(Color::Blue());
    device.FillRect(Rect(0, 0, 4, 4), Color(1, 0, 0, 0.5f));  // alpha byte 128
    // Red is 255 * 128 / 255 = 128, and the blue below keeps the other 127 / 255 of its 255.
    EXPECT_EQ(device.GetImage().GetPixel(1, 1), (Color32{128, 0, 127, 255}));

    SoftwareRenderDevice clearDevice(4, 4);
    clearDevice.FillRect(Rect(0, 0, 4, 4), Color(1, 0, 0, 0.25f));
    // Over an empty target the stored colour is already scaled by its alpha: 0.25 becomes byte 64,
    // and red is 255 * 64 / 255 = 64, not 255.
    EXPECT_EQ(clearDevice.GetImage().GetPixel(1, 1), (Color32{64, 0, 0, 64}));
}

TEST(SoftwareRaster, AdditiveBlendAddsAndKeepsAlpha) {
    SoftwareRenderDevice device(4, 4);
    device.Clear(Color(0.2f, 0.2f, 0.2f, 1));
    const Vertex quad[] = {{{0, 0}, {255, 0, 0, 128}},
                           {{4, 0}, {255, 0, 0, 128}},
                           {{4, 4}, {255, 0, 0, 128}},
                           {{0, 4}, {255, 0, 0, 128}}};
    // Two triangles share the diagonal from corner 0 to corner 2. The pixel checked below has its
    // centre (2.5, 2.5) right on it, so it also shows that a shared edge is added once.
    const uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    device.DrawGeometry(nullptr, quad, indices, BlendMode::Additive);
    // 0.2 is byte 51 and the source adds 255 * 128 / 255 = 128, giving 179 in red; green and blue
    // stay at 51.
    EXPECT_EQ(device.GetImage().GetPixel(2, 2), (Color32{179, 51, 51, 255}));
}

TEST(SoftwareRaster, TranslucentFanHasNoSeams) {
    SoftwareRenderDevice device(64, 64);
    device.FillCircle({32, 32}, 20, Color(0, 1, 0, 0.5f));
    std::set<uint32_t> colours;
    const Image& image = device.GetImage();
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const Color32 c = image.GetPixel(x, y);
            // Packs green and alpha into one key, 0x8080 for a single half-transparent layer. A
            // pixel covered by two neighbouring triangles would be blended twice and put a second
            // key into the set, as would a softened rim.
            if (c.a != 0) colours.insert(static_cast<uint32_t>(c.g) << 8 | c.a);
        }
    }
    EXPECT_EQ(colours.size(), 1u);
}

TEST(SoftwareRaster, ClipRectsNestAndPop) {
    SoftwareRenderDevice device(20, 20);
    device.PushClipRect(Rect(2, 2, 10, 10));
    // A pushed rectangle can only narrow the current clip: 2..12 meets 6..16 in 6..12, which is 6
    // * 6 = 36 pixels.
    device.PushClipRect(Rect(6, 6, 10, 10));  // intersection: 6..12
    ASSERT_TRUE(device.GetClipRect().has_value());
    EXPECT_EQ(*device.GetClipRect(), Rect(6, 6, 6, 6));
    device.FillRect(Rect(0, 0, 20, 20), Color::Red());
    EXPECT_EQ(CountPixels(device.GetImage(), kRed), 36);
    EXPECT_EQ(device.GetImage().GetPixel(5, 5), kTransparent);
    device.PopClipRect();
    // Clear overwrites the earlier red too, since 6..12 lies within the outer 2..12; hence exactly
    // 10 * 10 blue pixels.
    device.Clear(Color::Blue());  // honours the outer clip
    EXPECT_EQ(CountPixels(device.GetImage(), kBlue), 100);
    device.PopClipRect();
    EXPECT_FALSE(device.GetClipRect().has_value());
    // Lies outside both former clip rectangles, so it shows only if popping really lifted them.
    device.FillCircle({18, 18}, 1.5f, Color::Red());
    EXPECT_EQ(device.GetImage().GetPixel(18, 18), kRed);
}

TEST(SoftwareRaster, TexturedQuadSamplesWithTint) {
    Image checker(2, 2);
    checker.SetPixel(0, 0, Color32{255, 255, 255, 255});
    checker.SetPixel(1, 0, Color32{0, 0, 0, 255});
    checker.SetPixel(0, 1, Color32{0, 0, 0, 255});
    checker.SetPixel(1, 1, Color32{255, 255, 255, 0});
    // Point filtering takes one texel without mixing neighbours. Stretched over 8 x 8, each texel
    // fills a block of 4 x 4 pixels, and row 0 of the image is at the bottom.
    Texture texture(checker, FilterMode::Point);
    SoftwareRenderDevice device(8, 8);
    device.DrawTexture(texture, Rect(0, 0, 8, 8), Color(1, 0.5f, 0, 1));
    const Image& image = device.GetImage();
    EXPECT_EQ(image.GetPixel(1, 1), (Color32{255, 128, 0, 255}));  // white texel, tinted
    EXPECT_EQ(image.GetPixel(6, 1), (Color32{0, 0, 0, 255}));      // bottom-right black
    EXPECT_EQ(image.GetPixel(6, 6), kTransparent);                 // top-right clear
    // A uv rect picks the bottom-left texel only.
    SoftwareRenderDevice sub(4, 4);
    sub.DrawTexture(texture, Rect(0, 0, 4, 4), Color::White(), Rect(0, 0, 0.5f, 0.5f));
    EXPECT_EQ(CountPixels(sub.GetImage(), Color32{255, 255, 255, 255}), 16);
}

TEST(SoftwareRaster, NineSliceKeepsCornersAndStretchesCentre) {
    // 6 x 6: a 2-pixel red frame round a blue centre.
    Image image(6, 6, kRed);
    for (int y = 2; y < 4; ++y) {
        for (int x = 2; x < 4; ++x) image.SetPixel(x, y, kBlue);
    }
    Sprite sprite(Texture::Create(image, FilterMode::Point));
    // The border is in picture pixels and keeps its size on screen. Stretched as a whole, the left
    // frame would be 2 * 40 / 6, about 13 pixels wide, and pixel (2, 10) would be red.
    sprite.border = Vector4(2, 2, 2, 2);
    SoftwareRenderDevice device(40, 20);
    device.DrawNineSlice(sprite, Rect(0, 0, 40, 20), Color::White());
    const Image& out = device.GetImage();
    EXPECT_EQ(out.GetPixel(1, 1), kRed);
    EXPECT_EQ(out.GetPixel(38, 18), kRed);
    EXPECT_EQ(out.GetPixel(20, 1), kRed);  // bottom edge stays 2 pixels thick
    EXPECT_EQ(out.GetPixel(20, 2), kBlue);
    EXPECT_EQ(out.GetPixel(2, 10), kBlue);
    // What the 2-pixel frame leaves free: 40 - 4 by 20 - 4.
    EXPECT_EQ(CountPixels(out, kBlue), 36 * 16);
}

TEST(SoftwareRaster, RenderTargetReceivesDrawingAndCanBeShown) {
    auto target = RenderTexture::Create(8, 8);
    SoftwareRenderDevice device(16, 16);
    const uint64_t before = target->GetVersion();
    // From here the device reports the target's size and draws into it; passing nullptr below
    // returns to the device's own image, which must have stayed untouched by the red clear.
    device.SetRenderTarget(target.get());
    EXPECT_EQ(device.GetWidth(), 8);
    device.Clear(Color::Red());
    device.SetRenderTarget(nullptr);
    EXPECT_GT(target->GetVersion(), before);
    EXPECT_EQ(CountPixels(device.GetImage(), kRed), 0);
    EXPECT_EQ(target->GetImage().GetPixel(3, 3), kRed);
    // Drawn at its own size, 8 x 8 onto 8 x 8, so the red count is exactly 64.
    device.DrawTexture(*target, Rect(4, 4, 8, 8));
    EXPECT_EQ(CountPixels(device.GetImage(), kRed), 64);
}

TEST(SoftwareRaster, ConcavePolygonLeavesItsNotchEmpty) {
    // An L: the top-right quarter of the square is outside.
    const Vector2 points[] = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
    SoftwareRenderDevice device(20, 20);
    device.FillPolygon(points, Color::Red());
    const Image& image = device.GetImage();
    EXPECT_EQ(image.GetPixel(15, 15), kTransparent);
    EXPECT_EQ(image.GetPixel(15, 5), kRed);
    EXPECT_EQ(image.GetPixel(5, 15), kRed);
    // 20 * 20 less the 10 * 10 notch. The outline runs on whole coordinates, so no pixel centre
    // falls on it and the count is exact.
    EXPECT_EQ(CountPixels(image, kRed), 300);
}

TEST(SoftwareRaster, OutlinesLieInsideTheShape) {
    SoftwareRenderDevice device(20, 20);
    device.DrawRect(Rect(2, 2, 16, 16), Color::Red(), 2);
    const Image& image = device.GetImage();
    EXPECT_EQ(image.GetPixel(2, 10), kRed);
    EXPECT_EQ(image.GetPixel(3, 10), kRed);
    EXPECT_EQ(image.GetPixel(4, 10), kTransparent);
    EXPECT_EQ(image.GetPixel(1, 10), kTransparent);
    // The 2-pixel band is taken from the inside: 256 - 144 = 112 pixels, with nothing outside the
    // 16 x 16 rectangle.
    EXPECT_EQ(CountPixels(image, kRed), 16 * 16 - 12 * 12);

    SoftwareRenderDevice ring(40, 40);
    // Radius 15 and thickness 3 leave a band from 12 to 15 around the centre.
    ring.DrawCircle({20, 20}, 15, Color::Red(), 3);
    EXPECT_EQ(ring.GetImage().GetPixel(20, 20), kTransparent);
    EXPECT_EQ(ring.GetImage().GetPixel(33, 20), kRed);  // 13.5 from the centre, inside the band
}

}  // namespace
}  // namespace engine
