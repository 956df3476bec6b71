// The SDL back end against the offscreen one: the same calls, drawn by SDL's software
// renderer into a memory surface, give the same colours where shapes are solid, honour
// clip rects and the y-up convention, and draw into and from render textures.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "tests/support/AllocationCounter.h"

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

// Sprites go into the runs as quads of their own, without the general triangle path: a
// crowd of them, overlapping across two textures, tinted, translucent, turned and partly
// off the surface, must come out pixel for pixel as when every sprite goes the general
// way and is handed to SDL on its own.
TEST_F(SdlDevice, GatheredQuadsDrawWhatOneCallPerSpriteDraws) {
    Image checker(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            checker.SetPixel(x, y, (x + y) % 2 == 0 ? Color32{250, 40, 40, 255} : Color32{40, 40, 250, 128});
    }
    Texture first(checker, FilterMode::Point);
    Texture second(Image(4, 4, Color32{40, 220, 60, 255}), FilterMode::Bilinear);
    struct Quad {
        const Texture* texture;
        std::array<Vector2, 4> corners;
        Rect uv;
        Color tint;
    };
    std::vector<Quad> quads;
    for (int i = 0; i < 40; ++i) {
        const float x = static_cast<float>((i * 13) % 70) - 8.0f;
        const float y = static_cast<float>((i * 7) % 66) - 6.0f;
        const float size = 6.0f + static_cast<float>(i % 5) * 3.5f;
        const float lean = static_cast<float>(i % 3) * 1.25f;  // projected quads need not be rectangles
        quads.push_back(Quad{i % 3 == 0 ? &second : &first,
                             {Vector2(x, y), Vector2(x + size, y + lean), Vector2(x + size + lean, y + size),
                              Vector2(x - lean, y + size)},
                             i % 4 == 0 ? Rect(0.25f, 0.0f, 0.5f, 0.75f) : Rect(0, 0, 1, 1),
                             i % 2 == 0 ? Color::White() : Color(1.0f, 0.8f, 0.6f, 0.7f)});
    }
    for (const Quad& quad : quads) device->DrawTextureQuad(quad.texture, quad.corners, quad.uv, quad.tint);
    device->Flush();
    SDL_RenderFlush(renderer);
    const std::vector<uint8_t> gathered(
        static_cast<const uint8_t*>(surface->pixels),
        static_cast<const uint8_t*>(surface->pixels) + surface->pitch * kSize);

    SDL_Surface* oneByOneSurface =
        SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(oneByOneSurface, nullptr);
    SDL_Renderer* oneByOneRenderer = SDL_CreateSoftwareRenderer(oneByOneSurface);
    ASSERT_NE(oneByOneRenderer, nullptr);
    {
        SdlRenderDevice oneByOne(oneByOneRenderer);
        for (const Quad& quad : quads) {
            const Color32 c = quad.tint.ToColor32();
            const Rect uv = quad.uv;
            const Vertex vertices[] = {{quad.corners[0], c, {uv.XMin(), uv.YMin()}},
                                       {quad.corners[1], c, {uv.XMax(), uv.YMin()}},
                                       {quad.corners[2], c, {uv.XMax(), uv.YMax()}},
                                       {quad.corners[3], c, {uv.XMin(), uv.YMax()}}};
            const uint32_t indices[] = {0, 1, 2, 0, 2, 3};
            oneByOne.DrawGeometry(quad.texture, vertices, indices);
            oneByOne.Flush();
        }
    }
    SDL_RenderFlush(oneByOneRenderer);
    const auto* expected = static_cast<const uint8_t*>(oneByOneSurface->pixels);
    int covered = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const size_t at = static_cast<size_t>(y * surface->pitch + x * 4);
            const Color32 ours{gathered[at], gathered[at + 1], gathered[at + 2], gathered[at + 3]};
            const uint8_t* p = expected + y * oneByOneSurface->pitch + x * 4;
            ASSERT_EQ(ours, (Color32{p[0], p[1], p[2], p[3]})) << x << "," << y;
            if (ours != Color32{0, 0, 0, 0}) ++covered;
        }
    }
    EXPECT_GT(covered, kSize * kSize / 2);  // the crowd covers most of the surface
    SDL_DestroyRenderer(oneByOneRenderer);
    SDL_FreeSurface(oneByOneSurface);
}

// The runs hand SDL plain triangle lists: they must draw what SDL draws for the same quads
// handed over as indexed geometry, one call each (four corners, two triangles), on its
// software renderer, which looks for rectangles among indexed triangles.
TEST_F(SdlDevice, TriangleListsDrawWhatIndexedQuadsDraw) {
    Image checker(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            checker.SetPixel(x, y,
                             (x * 3 + y) % 4 == 0 ? Color32{250, 40, 40, 255} : Color32{40, 90, 250, 150});
    }
    const Texture textures[] = {Texture(checker, FilterMode::Point), Texture(checker, FilterMode::Bilinear)};
    struct Quad {
        int texture;
        std::array<Vector2, 4> corners;
        Rect uv;
        Color tint;
    };
    std::vector<Quad> quads;
    for (int i = 0; i < 48; ++i) {
        const float x = static_cast<float>((i * 11) % 60) - 6.0f;
        const float y = static_cast<float>((i * 5) % 62) - 4.0f;
        const float size = 5.0f + static_cast<float>(i % 6) * 4.25f;
        const float lean =
            i % 3 == 0 ? 0.0f : static_cast<float>(i % 3) * 1.5f;  // upright ones are rectangles
        quads.push_back(Quad{(i / 5) % 2,
                             {Vector2(x, y), Vector2(x + size, y + lean), Vector2(x + size + lean, y + size),
                              Vector2(x - lean, y + size)},
                             i % 4 == 1 ? Rect(0.125f, 0.25f, 0.5f, 0.625f) : Rect(0, 0, 1, 1),
                             i % 2 == 0 ? Color::White() : Color(0.9f, 0.7f, 1.0f, 0.8f)});
    }
    for (const Quad& quad : quads)
        device->DrawTextureQuad(&textures[quad.texture], quad.corners, quad.uv, quad.tint);
    device->Flush();
    SDL_RenderFlush(renderer);

    SDL_Surface* indexedSurface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(indexedSurface, nullptr);
    SDL_Renderer* indexed = SDL_CreateSoftwareRenderer(indexedSurface);
    ASSERT_NE(indexed, nullptr);
    SDL_Texture* sdlTextures[2] = {};
    for (int t = 0; t < 2; ++t) {
        sdlTextures[t] = SDL_CreateTexture(indexed, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 8, 8);
        ASSERT_NE(sdlTextures[t], nullptr);
        SDL_SetTextureScaleMode(sdlTextures[t], t == 0 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(sdlTextures[t], SDL_BLENDMODE_BLEND);
        SDL_UpdateTexture(sdlTextures[t], nullptr, checker.GetBytes().data(), 8 * 4);
    }
    for (const Quad& quad : quads) {
        const Color32 c = quad.tint.ToColor32();
        const SDL_Color color{c.r, c.g, c.b, c.a};
        const float u[4] = {quad.uv.XMin(), quad.uv.XMax(), quad.uv.XMax(), quad.uv.XMin()};
        const float v[4] = {quad.uv.YMin(), quad.uv.YMin(), quad.uv.YMax(), quad.uv.YMax()};
        SDL_Vertex vertices[4];
        for (int k = 0; k < 4; ++k) {
            vertices[k] = SDL_Vertex{SDL_FPoint{quad.corners[k].x, kSize - quad.corners[k].y}, color,
                                     SDL_FPoint{u[k], 1.0f - v[k]}};
        }
        const int indices[] = {0, 1, 2, 0, 2, 3};
        ASSERT_EQ(SDL_RenderGeometry(indexed, sdlTextures[quad.texture], vertices, 4, indices, 6), 0);
    }
    SDL_RenderFlush(indexed);
    int covered = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const uint8_t* ours = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
            const uint8_t* theirs =
                static_cast<const uint8_t*>(indexedSurface->pixels) + y * indexedSurface->pitch + x * 4;
            ASSERT_EQ((Color32{ours[0], ours[1], ours[2], ours[3]}),
                      (Color32{theirs[0], theirs[1], theirs[2], theirs[3]}))
                << x << "," << y;
            if (ours[3] != 0) ++covered;
        }
    }
    EXPECT_GT(covered, kSize * kSize / 2);
    for (SDL_Texture* texture : sdlTextures) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(indexed);
    SDL_FreeSurface(indexedSurface);
}

// After the first frame (textures uploaded, buffers grown), a frame of world sprites from
// two textures asks the heap for nothing on the engine's side.
TEST_F(SdlDevice, ASpriteFrameAllocatesNothingOnceWarm) {
    Engine::Get().Reset();
    Screen::SetResolution(kSize, kSize);
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->GetTransform()->SetPosition(Vector3(0, 0, -10));
    cameraObject->AddComponent<Camera>()->clearFlags = CameraClearFlags::SolidColor;
    const auto red = std::make_shared<Sprite>(Texture::Create(Image(8, 8, Color32{255, 0, 0, 255})));
    const auto green = std::make_shared<Sprite>(Texture::Create(Image(8, 8, Color32{0, 255, 0, 255})));
    for (int i = 0; i < 60; ++i) {
        GameObject* object = GameObject::Create("actor");
        object->GetTransform()->SetPosition(Vector3(
            static_cast<float>(i % 7) - 3.0f, static_cast<float>(i % 5) - 2.0f, static_cast<float>(i % 11)));
        object->AddComponent<SpriteRenderer>()->SetSprite(i % 2 == 0 ? red : green);
    }
    const auto frame = [&] {
        device->BeginFrame();
        RenderPipeline::RenderFrame(*device);
    };
    frame();
    frame();
    const testsupport::AllocationWindow allocations;
    frame();
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_NE(Pixel(kSize / 2, kSize / 2), (Color32{0, 0, 0, 255}));  // the sprites were drawn
    Engine::Get().Reset();
}

// Two cameras seeing crowds of different sizes, whose draw orders sometimes hold from the
// frame before and sometimes turn round: once warm, no frame asks the heap for anything,
// whichever way each camera's order came about.
TEST_F(SdlDevice, CamerasKeepingTheirDrawOrdersAllocateNothingOnceWarm) {
    Engine::Get().Reset();
    Screen::SetResolution(kSize, kSize);
    constexpr int kSideLayer = 5;
    for (int layer : {0, kSideLayer}) {
        GameObject* cameraObject = GameObject::Create("camera");
        cameraObject->GetTransform()->SetPosition(Vector3(0, 0, -10));
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->cullingMask = 1 << layer;
        camera->depth = static_cast<float>(layer);
    }
    const auto sprite = std::make_shared<Sprite>(Texture::Create(Image(8, 8, Color32{255, 0, 0, 255})));
    std::vector<Transform*> actors;
    for (int i = 0; i < 100; ++i) {
        GameObject* object = GameObject::Create("actor");
        object->SetLayer(i < 60 ? 0 : kSideLayer);
        object->GetTransform()->SetPosition(
            Vector3(static_cast<float>(i % 7) - 3.0f, 0, static_cast<float>(i % 13)));
        object->AddComponent<SpriteRenderer>()->SetSprite(sprite);
        actors.push_back(object->GetTransform());
    }
    int frames = 0;
    const auto frame = [&] {
        // Every third frame everything turns round; in between the crowd drifts a little.
        for (Transform* actor : actors) {
            Vector3 position = actor->GetPosition();
            position.z = frames % 3 == 0 ? 12.0f - position.z : position.z + 0.01f * position.x;
            actor->SetPosition(position);
        }
        ++frames;
        device->BeginFrame();
        RenderPipeline::RenderFrame(*device);
    };
    for (int i = 0; i < 4; ++i) frame();
    const testsupport::AllocationWindow allocations;
    for (int i = 0; i < 9; ++i) frame();
    EXPECT_EQ(allocations.Count(), 0);
    Engine::Get().Reset();
}

}  // namespace
}  // namespace engine
