// The equipment page with a large store: opening it (the list of 100 owned items sorted and
// its cells filled, the slots and the hero's numbers) and a whole engine frame of the game
// scene while a finger scrolls that list.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "bench/support/GameSceneBoot.h"
#include "engine/core/Engine.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/RectTransform.h"
#include "framework/DataManager.h"
#include "framework/UIManager.h"
#include "model/EquipManager.h"
#include "screens/EquipView.h"
#include "screens/MainView.h"
#include "tests/support/AllocationCounter.h"

namespace {

using engine::Engine;

constexpr int kOwnedItems = 100;
constexpr std::array<int, 12> kConfigs = {111, 112, 113, 211, 212, 213, 311, 312, 313, 411, 412, 413};

// The main menu of the scene booted once for all the screens' benchmarks, with 100 owned
// items added once. Null when it fails.
MainView* Menu() {
    static MainView* menu = []() -> MainView* {
        if (!bench::BootGameSceneToMenu("vk-bench-screens")) return nullptr;
        auto* shown = UIManager::Instance().GetOpenUI<MainView>(UITYPE::MainView);
        if (shown == nullptr) return nullptr;
        EquipManager& items = *DataManager::Instance().EquipManager;
        for (int i = 0; i < kOwnedItems; ++i)
            items.AddEquip(kConfigs[static_cast<size_t>(i) % kConfigs.size()]);
        return shown;
    }();
    return menu;
}

// The gear tab opened on that menu; null when it does not show the 100 items.
EquipView* Page() {
    MainView* menu = Menu();
    if (menu == nullptr) return nullptr;
    menu->OnTab(MainView::kEquipPage);
    for (int frame = 0; frame < 120; ++frame) Engine::Get().Tick();
    EquipView* shown = menu->m_EquipView.Get();
    return shown != nullptr && shown->ShownListCells() == kOwnedItems ? shown : nullptr;
}

// The other screens' benchmarks share the scene and start from the menu's own tab.
void BackToTheStartPage() {
    if (MainView* menu = Menu()) menu->OnTab(MainView::kStartPage);
    for (int frame = 0; frame < 120; ++frame) Engine::Get().Tick();
}

// Budget: opening the page with 100 owned items at most 5 ms (the cells made at the first
// opening are reused, as every later opening does).
void BM_EquipmentPageOpensWith100Items(benchmark::State& state) {
    EquipView* page = Page();
    if (page == nullptr) {
        state.SkipWithError("the equipment page did not open with its 100 items");
        return;
    }
    for (auto _ : state) {
        page->OnHide();
        page->OnDisplay();
        Engine::Get().Tick();  // the list's layout follows in the frame
    }
    BackToTheStartPage();
}
BENCHMARK(BM_EquipmentPageOpensWith100Items)->Unit(benchmark::kMillisecond);

// Budget: a frame with the list scrolling under a finger at most 100 microseconds, with no
// heap allocation.
void BM_EquipmentListScrollFrame(benchmark::State& state) {
    EquipView* page = Page();
    if (page == nullptr) {
        state.SkipWithError("the equipment page did not open with its 100 items");
        return;
    }
    const auto* list = engine::RectTransform::Cast(page->ScrollRectUI->GetTransform());
    const auto corners = list->GetWorldCorners();
    const float x = (corners[0].x + corners[2].x) / 2.0f;
    const float y = (corners[0].y + corners[2].y) / 2.0f;
    engine::InputFeed::PointerDown(0, x, y);
    int frame = 0;
    auto step = [&] {
        const float phase = static_cast<float>(frame++ % 120) / 120.0f;
        engine::InputFeed::PointerMove(0, x, y + 300.0f * std::sin(phase * 6.2831853f));
        Engine::Get().Tick();
    };
    for (int warm = 0; warm < 240; ++warm) step();
    const long long before = testsupport::AllocationCount();
    for (auto _ : state) step();
    const long long allocations = testsupport::AllocationCount() - before;
    engine::InputFeed::PointerUp(0, x, y);
    BackToTheStartPage();
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (allocations != 0) state.SkipWithError("a frame of the scrolling list allocated");
}
BENCHMARK(BM_EquipmentListScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
