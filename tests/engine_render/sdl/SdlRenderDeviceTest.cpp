// The SDL back end against the offscreen one: the same calls, drawn by SDL's software
// renderer into a memory surface, give the same colours where shapes are solid, honour
// clip rects and the y-up convention, and draw into and from render textures.
#include <gtest/gtest.h>

#include <functional>

#include <SDL.h>

#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/SdlRenderDevice.h"

namespace engine {
namespace {

constexpr int kSize = 64;

class SdlDevice : public ::testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        device = std::make_unique<SdlRenderDevice>(renderer);
    }
    void TearDown() override {
        device.reset();
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (surface != nullptr) SDL_FreeSurface(surface);
    }

    // Pixel (x, y) with y up, as the engine counts.
    Color32 Pixel(int x, int y) {
        device->Flush();
        SDL_RenderFlush(renderer);
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + (kSize - 1 - y) * surface->pitch;
        const uint8_t* p = row + x * 4;
        return Color32{p[0], p[1], p[2], p[3]};
    }

    // Draws with both back ends and compares the given pixels.
    void ExpectSamePixels(const std::function<void(RenderDevice&)>& draw,
                          std::initializer_list<std::pair<int, int>> pixels) {
        SoftwareRenderDevice reference(kSize, kSize);
        draw(reference);
        draw(*device);
        for (const auto& [x, y] : pixels) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            EXPECT_EQ(Pixel(x, y), reference.GetImage().GetPixel(x, y));
        }
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderDevice> device;
};

TEST_F(SdlDevice, ReportsTheSurfaceSize) {
    EXPECT_EQ(device->GetWidth(), kSize);
    EXPECT_EQ(device->GetHeight(), kSize);
}

TEST_F(SdlDevice, ShapesLandWhereTheOffscreenDeviceDrawsThem) {
    ExpectSamePixels(
        [](RenderDevice& d) {
            d.Clear(Color::Blue());
            d.FillRect(Rect(0, 0, 20, 10), Color::Red());  // bottom-left corner: y is up
            d.FillCircle({40, 40}, 12, Color::Green());
        },
        {{5, 5}, {5, 60}, {40, 40}, {30, 40}, {60, 5}, {25, 5}});
    EXPECT_EQ(Pixel(5, 5), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(5, 60), (Color32{0, 0, 255, 255}));
}

TEST_F(SdlDevice, AlphaBlendMatches) {
    SoftwareRenderDevice reference(kSize, kSize);
    for (RenderDevice* d :
         {static_cast<RenderDevice*>(&reference), static_cast<RenderDevice*>(device.get())}) {
        d->Clear(Color::Blue());
        d->FillRect(Rect(0, 0, kSize, kSize), Color(1, 0, 0, 0.5f));
    }
    const Color32 ours = reference.GetImage().GetPixel(10, 10);
    const Color32 sdl = Pixel(10, 10);
    EXPECT_NEAR(sdl.r, ours.r, 2);
    EXPECT_NEAR(sdl.g, ours.g, 2);
    EXPECT_NEAR(sdl.b, ours.b, 2);
}

TEST_F(SdlDevice, ClipRectsUseYUp) {
    device->Clear(Color::Black());
    device->PushClipRect(Rect(0, 0, 32, 16));  // the bottom strip's left half
    device->FillRect(Rect(0, 0, kSize, kSize), Color::White());
    device->PopClipRect();
    EXPECT_EQ(Pixel(4, 4), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(Pixel(4, 40), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(Pixel(40, 4), (Color32{0, 0, 0, 255}));
}

TEST_F(SdlDevice, TexturesKeepTheirUpright) {
    // Quarters of 4 x 4 texels (SDL's software renderer mis-samples 2 x 2 pictures).
    Image picture(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool right = x >= 4, top = y >= 4;
            picture.SetPixel(x, y,
                             !top ? (right ? Color32{0, 255, 0, 255} : Color32{255, 0, 0, 255})
                                  : (right ? Color32{255, 255, 255, 255} : Color32{0, 0, 255, 255}));
        }
    }
    Texture texture(picture, FilterMode::Point);
    ExpectSamePixels([&](RenderDevice& d) { d.DrawTexture(texture, Rect(0, 0, kSize, kSize)); },
                     {{8, 8}, {56, 8}, {8, 56}, {56, 56}});
    EXPECT_EQ(Pixel(8, 8), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(8, 56), (Color32{0, 0, 255, 255}));

    // A changed texture is uploaded again.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) texture.GetMutableImage().SetPixel(x, y, Color32{255, 255, 0, 255});
    }
    texture.MarkChanged();
    device->DrawTexture(texture, Rect(0, 0, kSize, kSize));
    EXPECT_EQ(Pixel(8, 8), (Color32{255, 255, 0, 255}));
}

// Triangles are handed to SDL in runs of one texture and blend mode; the runs must keep
// the order of the calls and show each texture as it was when it was drawn.
TEST_F(SdlDevice, GatheredDrawsKeepTheirOrderAndTheirTexturesContents) {
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    Texture first(Image(8, 8, red), FilterMode::Point);
    Texture second(Image(8, 8, green), FilterMode::Point);
    const auto draw = [&](RenderDevice& d) {
        d.Clear(Color::Black());
        d.DrawTexture(first, Rect(0, 0, 40, 40));     // under the next two
        d.DrawTexture(second, Rect(10, 10, 40, 40));  // over the first
        d.DrawTexture(first, Rect(20, 20, 40, 40));   // over both again
        d.DrawTexture(first, Rect(0, 50, 10, 10), Color::White(), Rect(0, 0, 1, 1), BlendMode::Additive);
        d.FillRect(Rect(30, 0, 10, 10), Color::Blue());  // untextured, over the first
    };
    ExpectSamePixels(draw, {{5, 5}, {15, 15}, {25, 25}, {55, 55}, {5, 55}, {35, 5}, {45, 15}});
    EXPECT_EQ(Pixel(15, 15), green);
    EXPECT_EQ(Pixel(25, 25), red);
    EXPECT_EQ(Pixel(35, 5), blue);

    // A texture changed between two draws: the first keeps the old picture.
    device->Clear(Color::Black());
    device->DrawTexture(first, Rect(0, 0, 32, 64));
    first.GetMutableImage().Fill(blue);
    first.MarkChanged();
    device->DrawTexture(first, Rect(32, 0, 32, 64));
    EXPECT_EQ(Pixel(10, 10), red);
    EXPECT_EQ(Pixel(50, 10), blue);
}

TEST_F(SdlDevice, RenderTexturesReceiveDrawingAndShowIt) {
    auto target = RenderTexture::Create(16, 16);
    device->Clear(Color::Black());
    device->SetRenderTarget(target.get());
    EXPECT_EQ(device->GetWidth(), 16);
    device->Clear(Color::Clear());
    device->FillRect(Rect(0, 0, 8, 16), Color::Red());  // left half
    device->SetRenderTarget(nullptr);
    EXPECT_EQ(device->GetWidth(), kSize);
    device->DrawTexture(*target, Rect(0, 0, kSize, kSize));
    EXPECT_EQ(Pixel(10, 30), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(50, 30), (Color32{0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine
