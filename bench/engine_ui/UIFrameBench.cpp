// Cost of the UI's per-frame work on a menu-like screen: fitting the canvas, applying
// loaded fields, polling and rebuilding layouts, and routing a finger that drags over a
// grid of item cells inside a scroll view. Sizes are the number of UI elements.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "tests/support/AllocationCounter.h"

namespace engine {
namespace {

RectTransform* MakeRect(Transform* parent, const std::string& name, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::Create<RectTransform>(name);
    auto* rect = static_cast<RectTransform*>(object->GetTransform());
    rect->SetParent(parent, false);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Text* MakeText(Transform* parent, const std::string& name, Vector2 position, Vector2 size,
               const std::string& value) {
    auto* text = MakeRect(parent, name, position, size)->GetGameObject()->AddComponent<Text>();
    text->SetFontSize(32);
    text->SetText(value);
    text->raycastTarget = false;
    return text;
}

struct MenuScreen {
    ScrollRect* scroll = nullptr;
    GridLayoutGroup* grid = nullptr;
    Text* gold = nullptr;
    int elements = 0;
};

// A top bar, three tabs and a scroll view whose grid holds cells of three elements each
// (a button with its background, an icon, a level text) until `elements` is reached.
MenuScreen BuildMenu(int elements) {
    MenuScreen screen;
    GameObject* root = GameObject::Create<RectTransform>("Canvas");
    root->AddComponent<CanvasScaler>();
    root->AddComponent<Canvas>();
    Transform* canvas = root->GetTransform();
    UIImage* background = MakeRect(canvas, "Background", Vector2(), Vector2(1080, 1920))
                              ->GetGameObject()
                              ->AddComponent<UIImage>();
    background->raycastTarget = true;
    screen.gold = MakeText(canvas, "GoldText", Vector2(-300, 900), Vector2(300, 60), "12,000");
    MakeText(canvas, "StrengthText", Vector2(300, 900), Vector2(300, 60), "30/30");
    for (int i = 0; i < 3; ++i) {
        auto* button = MakeRect(canvas, "Button_" + std::to_string(i), Vector2(-360.0f + 360.0f * i, -880),
                                Vector2(340, 120))
                           ->GetGameObject()
                           ->AddComponent<Button>();
        button->GetGameObject()->AddComponent<UIImage>();
        MakeText(button->GetTransform(), "Text", Vector2(), Vector2(300, 80), "Tab");
    }
    RectTransform* view = MakeRect(canvas, "ScrollView", Vector2(0, 0), Vector2(1000, 1500));
    view->GetGameObject()->AddComponent<UIImage>();
    view->GetGameObject()->AddComponent<RectMask>();
    screen.scroll = view->GetGameObject()->AddComponent<ScrollRect>();
    RectTransform* content = MakeRect(view, "Content", Vector2(), Vector2(0, 6000));
    content->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    content->SetPivot(Vector2(0.5f, 1));
    screen.grid = content->GetGameObject()->AddComponent<GridLayoutGroup>();
    screen.grid->cellSize = Vector2(180, 220);
    screen.grid->spacing = Vector2(20, 20);
    screen.scroll->content = content;
    screen.scroll->horizontal = false;
    int made = 12;  // background, two texts, three tabs of two, view
    for (int i = 0; made + 3 <= elements; ++i, made += 3) {
        auto* cell = MakeRect(content, "EquipItemUI", Vector2(), Vector2(180, 220))
                         ->GetGameObject()
                         ->AddComponent<Button>();
        cell->GetGameObject()->AddComponent<UIImage>();
        MakeRect(cell->GetTransform(), "ImgIcon", Vector2(0, 20), Vector2(140, 140))
            ->GetGameObject()
            ->AddComponent<UIImage>()
            ->raycastTarget = false;
        MakeText(cell->GetTransform(), "TxtLv", Vector2(0, -80), Vector2(160, 40),
                 "Lv." + std::to_string(i % 30 + 1));
    }
    screen.elements = made;
    UISystem::Get().UpdateCanvases();
    return screen;
}

// One finger held on the list, moving up and down by a few pixels a frame.
struct Finger {
    std::array<PointerSample, 1> samples{};
    int frame = 0;
    void Press() { samples[0] = {1, Vector2(540, 700), PointerPhase::Pressed}; }
    void Step() {
        ++frame;
        const float offset = static_cast<float>(frame % 120 < 60 ? frame % 60 : 60 - frame % 60) * 6.0f;
        samples[0] = {1, Vector2(540.0f, 700.0f + offset), PointerPhase::Held};
    }
};

void Report(benchmark::State& state, const MenuScreen& screen, long long allocations) {
    state.counters["elements"] = screen.elements;
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

// A finger pressed on the list and dragged past the threshold (buffers grown), then one
// timed frame per iteration; `beforeFrame(frameNumber)` runs before each frame's routing.
template <typename BeforeFrame>
void RunDragFrames(benchmark::State& state, BeforeFrame&& beforeFrame) {
    Engine::Get().Reset();
    Screen::SetResolution(1080, 1920);
    MenuScreen screen = BuildMenu(static_cast<int>(state.range(0)));
    UISystem& ui = UISystem::Get();
    Finger finger;
    finger.Press();
    ui.ProcessPointers(finger.samples);
    int frame = 0;
    for (; frame < 30; ++frame) {
        finger.Step();
        beforeFrame(screen, frame);
        ui.ProcessPointers(finger.samples);
    }
    const long long before = testsupport::AllocationCount();
    for (auto _ : state) {
        finger.Step();
        beforeFrame(screen, ++frame);
        ui.ProcessPointers(finger.samples);
    }
    Report(state, screen, testsupport::AllocationCount() - before);
    Engine::Get().Reset();
}

// Budget: layout and routing of a 300-element screen cost at most 50 microseconds per frame
// (release, one core), with no heap allocation once the screen is up.
void BM_UIFrameDragOverList(benchmark::State& state) {
    RunDragFrames(state, [](MenuScreen&, int) {});
}
BENCHMARK(BM_UIFrameDragOverList)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same with the grid's layout invalidated every frame (its spacing changes), so every
// cell is placed again: the worst a frame of layout costs on this screen.
// Budget: at most 50 microseconds per frame for 300 elements (release, one core).
void BM_UIFrameDragWithRelayout(benchmark::State& state) {
    RunDragFrames(state, [](MenuScreen& screen, int frame) {
        screen.grid->spacing.x = static_cast<float>(20 + frame % 2);
    });
}
BENCHMARK(BM_UIFrameDragWithRelayout)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
