// Costs of the offscreen renderer and of the per-frame work the game does through the
// render package: a full-screen battle frame (the headless runner's screenshot), text
// layout (every UI text refresh) and camera conversions (health bars, on-screen tests).
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/TextLayout.h"

namespace {

using namespace engine;

Camera* BuildBattle(int actors) {
    Engine::Get().Reset();
    Screen::SetResolution(1080, 1920);
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->GetTransform()->SetPosition(Vector3(0, 12.7f, -18));
    cameraObject->GetTransform()->SetEulerAngles(Vector3(40, 0, 0));
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    GameObject* ground = GameObject::Create("ground");
    ground->GetTransform()->SetPosition(Vector3(0, 0, 10));
    ground->GetTransform()->SetEulerAngles(Vector3(90, 0, 0));
    auto* floor = ground->AddComponent<ShapeRenderer>();
    floor->shape = ShapeKind::Box;
    floor->size = Vector2(12, 60);
    floor->facing = RendererFacing::Plane;
    for (int i = 0; i < actors; ++i) {
        GameObject* actor = GameObject::Create("actor");
        actor->GetTransform()->SetPosition(
            Vector3(static_cast<float>(i % 9) - 4.0f, 0.5f, static_cast<float>(i % 23)));
        auto* shape = actor->AddComponent<ShapeRenderer>();
        shape->color = Color(0.9f, 0.2f, 0.2f, 1);
        shape->outlineWidth = 0.05f;
    }
    return camera;
}

// Budget: a 1080 x 1920 frame of the ground and 100 actors in under 25 ms (release), so a
// screenshot every 60 frames adds well under 1 ms per frame to a headless run; with 1,000
// actors (a crowded battle) at most 8 ms.
void BM_SoftwareFrame_Battle(benchmark::State& state) {
    BuildBattle(static_cast<int>(state.range(0)));
    SoftwareRenderDevice device(1080, 1920);
    for (auto _ : state) {
        RenderPipeline::RenderFrame(device);
        benchmark::DoNotOptimize(device.GetImage().GetBytes().data());
    }
    Engine::Get().Reset();
}
BENCHMARK(BM_SoftwareFrame_Battle)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Budget: laying out a 40-letter label at 36 px in under 20 us (glyphs cached).
void BM_TextLayout_Label(benchmark::State& state) {
    auto font = Font::Default();
    const char* text = "Level 12: defeat the boss to earn 1,500";
    for (auto _ : state) benchmark::DoNotOptimize(TextLayout::Build(*font, 36, text));
}
BENCHMARK(BM_TextLayout_Label);

// Budget: one world-to-screen conversion of the main camera in under 200 ns (done for
// every health bar and every on-screen test each frame).
void BM_Camera_WorldToScreen(benchmark::State& state) {
    Camera* camera = BuildBattle(0);
    float z = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(camera->WorldToScreenPoint(Vector3(1.0f, 0.0f, z)));
        z += 0.001f;
    }
    Engine::Get().Reset();
}
BENCHMARK(BM_Camera_WorldToScreen);

}  // namespace
