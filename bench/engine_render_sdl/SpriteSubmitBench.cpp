// Cost of the desktop back end's part of a battle frame: 1,100 sprites (monsters and
// bullets from two textures) culled, sorted, built into triangles and handed to SDL. The
// renderer is SDL's software one with batching on, so SDL only queues the geometry during
// the frame; the flush that draws it (the driver's own work) runs outside the timing, into
// a surface of a few pixels behind a full-size logical screen, so that it stays short.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace engine;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

std::shared_ptr<Sprite> MakeSprite(int size, Color32 fill) {
    return std::make_shared<Sprite>(Texture::Create(Image(size, size, fill)));
}

void BuildBattle(int monsters, int bullets) {
    Engine::Get().Reset();
    Screen::SetResolution(kWidth, kHeight);
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->GetTransform()->SetPosition(Vector3(0, 12.7f, -18));
    cameraObject->GetTransform()->SetEulerAngles(Vector3(40, 0, 0));
    cameraObject->AddComponent<Camera>()->clearFlags = CameraClearFlags::SolidColor;
    const auto monster = MakeSprite(64, Color32{200, 40, 40, 255});
    const auto bullet = MakeSprite(16, Color32{250, 230, 80, 255});
    auto add = [](const std::shared_ptr<Sprite>& sprite, Vector3 position, float size) {
        GameObject* object = GameObject::Create("actor");
        object->GetTransform()->SetPosition(position);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->size = Vector2(size, size);
    };
    for (int i = 0; i < monsters; ++i)
        add(monster, Vector3(static_cast<float>(i % 9) - 4.0f, 1.0f, static_cast<float>(i % 23)), 1.0f);
    for (int i = 0; i < bullets; ++i)
        add(bullet,
            Vector3(static_cast<float>(i % 31) * 0.3f - 4.5f, 1.0f, static_cast<float>(i % 37) * 0.6f), 0.4f);
}

// Budget: 1,100 sprites at most 0.3 ms per frame.
void BM_SdlSpriteSubmission(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    constexpr int kSurfaceSize = 8;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kSurfaceSize, kSurfaceSize, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer == nullptr) {
        state.SkipWithError(SDL_GetError());
        if (surface != nullptr) SDL_FreeSurface(surface);
        return;
    }
    SDL_RenderSetLogicalSize(renderer, kWidth, kHeight);
    const int monsters = static_cast<int>(state.range(0)) / 11;
    BuildBattle(monsters, monsters * 10);
    {
        SdlRenderDevice device(renderer);
        auto frame = [&] {
            device.BeginFrame();
            RenderPipeline::RenderFrame(device);
        };
        frame();  // uploads the textures
        SDL_RenderFlush(renderer);
        const testsupport::AllocationWindow allocations;
        for (auto _ : state) {
            frame();
            state.PauseTiming();
            SDL_RenderFlush(renderer);
            state.ResumeTiming();
        }
        state.counters["allocs/frame"] =
            static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
    }
    Engine::Get().Reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_SdlSpriteSubmission)->Arg(1100)->Unit(benchmark::kMicrosecond);

}  // namespace
