// A whole engine frame of the game scene with the main menu open while its theme carousel
// moves: held under a finger that sweeps it to and fro, and gliding between cards.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/InputFeed.h"
#include "bench/support/GameSceneBoot.h"
#include "framework/UIManager.h"
#include "screens/MainView.h"
#include "tests/support/AllocationCounter.h"

namespace {

using engine::Engine;

// The game scene booted to its main menu on a fresh preference folder, once per process:
// the world is kept for every benchmark and each run (a world reset does not yet drop
// the game's event listeners, so the scene is not booted twice). Null when it fails.
MainView* Menu() {
    static MainView* menu = []() -> MainView* {
        if (!bench::BootGameSceneToMenu("vk-bench-screens")) return nullptr;
        return UIManager::Instance().GetOpenUI<MainView>(UITYPE::MainView);
    }();
    return menu;
}

void Report(benchmark::State& state, long long allocations) {
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (allocations != 0) state.SkipWithError("a steady menu frame allocated");
}

// Budget: a menu frame with the carousel moving at most 50 microseconds, with no heap
// allocation once the menu is up.
void BM_MenuFrameCarouselUnderAFinger(benchmark::State& state) {
    if (Menu() == nullptr) {
        state.SkipWithError("the main menu did not open");
        return;
    }
    // The carousel's middle; the finger sweeps 400 pixels either way over 120 frames.
    const float y = 1090.0f;
    engine::InputFeed::PointerDown(0, 540.0f, y);
    int frame = 0;
    auto step = [&] {
        const float phase = static_cast<float>(frame++ % 120) / 120.0f;
        const float x = 540.0f + 400.0f * std::sin(phase * 6.2831853f);
        engine::InputFeed::PointerMove(0, x, y);
        Engine::Get().Tick();
    };
    for (int warm = 0; warm < 240; ++warm) step();
    if (!Menu()->theme_mScrollRect->bDragging()) {
        state.SkipWithError("the finger does not drag the carousel");
        return;
    }
    const long long before = testsupport::AllocationCount();
    for (auto _ : state) step();
    const long long allocations = testsupport::AllocationCount() - before;
    engine::InputFeed::PointerUp(0, 540.0f, y);
    Engine::Get().Tick();
    Report(state, allocations);
}
BENCHMARK(BM_MenuFrameCarouselUnderAFinger)->Unit(benchmark::kMicrosecond);

// Same budget, with the carousel gliding from card to card on its own.
void BM_MenuFrameCarouselGliding(benchmark::State& state) {
    MainView* menu = Menu();
    if (menu == nullptr) {
        state.SkipWithError("the main menu did not open");
        return;
    }
    ScrollRectBase* carousel = menu->theme_mScrollRect.Get();
    int target = 2;
    auto step = [&] {
        if (carousel->bSendFinish()) {
            carousel->SetPage(target, true, nullptr);
            target = 2 - target;
        }
        Engine::Get().Tick();
    };
    for (int warm = 0; warm < 240; ++warm) step();
    const long long before = testsupport::AllocationCount();
    for (auto _ : state) step();
    Report(state, testsupport::AllocationCount() - before);
}
BENCHMARK(BM_MenuFrameCarouselGliding)->Unit(benchmark::kMicrosecond);

}  // namespace
