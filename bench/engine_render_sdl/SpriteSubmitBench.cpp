// Cost of the desktop back end's part of a battle frame: 1,100 sprites (monsters and
// bullets from two textures) culled, sorted, built into triangles, gathered into runs of
// one texture and handed to SDL, which queues them for its render driver.
//
// The figure the budget is about runs on SDL's OpenGL driver, the one the desktop window
// gets, in a hidden window of SDL's offscreen video driver (EGL, no display needed): with
// batching on, SDL_RenderGeometry only copies the vertices into the driver's queue, and
// the flush that turns the queue into GL calls and waits for them (the driver's and the
// GPU's own work) runs outside the timing. Two more figures show what that leaves out:
// the same frame with the flush and the wait timed, and the frame on SDL's software
// renderer, which splits every geometry call into triangles and queues them one by one
// inside the frame (its flush still outside the timing).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <ctime>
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

// A renderer to draw the battle with, and how to make it finish what was queued.
class Driver {
public:
    virtual ~Driver() = default;
    [[nodiscard]] virtual SDL_Renderer* Get() const = 0;
    // Hands the queue to the driver and waits until it has drawn it.
    virtual void Finish() = 0;
};

// SDL's OpenGL driver in a hidden window of the offscreen video driver, the design size
// drawn into a window of half of it (as a desktop window shows it).
class GlDriver final : public Driver {
public:
    GlDriver() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        m_window =
            SDL_CreateWindow("bench", 0, 0, kWidth / 2, kHeight / 2, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (m_window == nullptr) return;
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (m_renderer == nullptr) return;
        SDL_RenderSetLogicalSize(m_renderer, kWidth, kHeight);
        m_finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    }
    ~GlDriver() override {
        if (m_renderer != nullptr) SDL_DestroyRenderer(m_renderer);
        if (m_window != nullptr) SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    GlDriver(const GlDriver&) = delete;
    GlDriver& operator=(const GlDriver&) = delete;

    [[nodiscard]] SDL_Renderer* Get() const override { return m_finish != nullptr ? m_renderer : nullptr; }
    void Finish() override {
        SDL_RenderFlush(m_renderer);
        m_finish();
    }

private:
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    void (*m_finish)() = nullptr;
};

// SDL's software renderer into a surface of a few pixels behind the full-size logical
// screen, so that its flush stays short.
class SoftwareDriver final : public Driver {
public:
    SoftwareDriver() {
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        constexpr int kSurfaceSize = 8;
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, kSurfaceSize, kSurfaceSize, 32, SDL_PIXELFORMAT_RGBA32);
        if (m_surface == nullptr) return;
        m_renderer = SDL_CreateSoftwareRenderer(m_surface);
        if (m_renderer != nullptr) SDL_RenderSetLogicalSize(m_renderer, kWidth, kHeight);
    }
    ~SoftwareDriver() override {
        if (m_renderer != nullptr) SDL_DestroyRenderer(m_renderer);
        if (m_surface != nullptr) SDL_FreeSurface(m_surface);
    }
    SoftwareDriver(const SoftwareDriver&) = delete;
    SoftwareDriver& operator=(const SoftwareDriver&) = delete;

    [[nodiscard]] SDL_Renderer* Get() const override { return m_renderer; }
    void Finish() override { SDL_RenderFlush(m_renderer); }

private:
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
};

enum class DriverTiming { Excluded, Included };

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void RunBattleFrames(benchmark::State& state, Driver& driver, DriverTiming timing) {
    if (driver.Get() == nullptr) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    const int monsters = static_cast<int>(state.range(0)) / 11;
    BuildBattle(monsters, monsters * 10);
    {
        SdlRenderDevice device(driver.Get());
        auto frame = [&] {
            device.BeginFrame();
            RenderPipeline::RenderFrame(device);
        };
        frame();  // uploads the textures
        driver.Finish();
        // The frame alone is timed and its allocations counted: the driver's flush, when
        // left out, must not count either (its shader compiler allocates). Without the
        // driver the time is this thread's processor time, which the other programs of a
        // shared machine do not stretch; with it, the time on the clock, since the driver
        // draws on threads of its own.
        const auto now = [timing] {
            return timing == DriverTiming::Included ? WallSeconds() : ThreadSeconds();
        };
        long long allocations = 0;
        for (auto _ : state) {
            const double start = now();
            const testsupport::AllocationWindow window;
            frame();
            allocations += window.Count();
            if (timing == DriverTiming::Included) driver.Finish();
            const double end = now();
            if (timing == DriverTiming::Excluded) driver.Finish();
            state.SetIterationTime(end - start);
        }
        state.counters["allocs/frame"] =
            static_cast<double>(allocations) / static_cast<double>(state.iterations());
    }
    Engine::Get().Reset();
}

// Budget: 1,100 sprites at most 0.3 ms per frame, the driver's own work excluded.
void BM_SdlSpriteSubmission(benchmark::State& state) {
    GlDriver driver;
    RunBattleFrames(state, driver, DriverTiming::Excluded);
}
BENCHMARK(BM_SdlSpriteSubmission)->Arg(1100)->UseManualTime()->Unit(benchmark::kMicrosecond);

// No budget: the frame above with the driver's flush and the wait for its drawing.
void BM_SdlSpriteSubmission_DriverIncluded(benchmark::State& state) {
    GlDriver driver;
    RunBattleFrames(state, driver, DriverTiming::Included);
}
BENCHMARK(BM_SdlSpriteSubmission_DriverIncluded)->Arg(1100)->UseManualTime()->Unit(benchmark::kMicrosecond);

// No budget: the frame on SDL's software renderer, whose triangle-by-triangle queueing
// falls inside the frame.
void BM_SdlSpriteSubmission_SoftwareDriver(benchmark::State& state) {
    SoftwareDriver driver;
    RunBattleFrames(state, driver, DriverTiming::Excluded);
}
BENCHMARK(BM_SdlSpriteSubmission_SoftwareDriver)->Arg(1100)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
