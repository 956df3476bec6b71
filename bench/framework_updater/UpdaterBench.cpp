// Cost of the shared updater's per-frame dispatch: whole headless frames with N callbacks
// on the scaled list (the scroll views' settling steps use it), against an empty frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "tests/support/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "framework/Updater.h"

namespace {

struct Step {
    float sum = 0.0f;
    void OnUpdate(float delta) { sum += delta; }
};

// Budget: with 100 callbacks a frame costs at most 2 us more than the same frame with
// none, 1,000 callbacks at most ten times that again, and a steady frame allocates nothing
// (the list is delivered through a shared snapshot, copied only when it changes).
void BM_UpdaterFrame_Callbacks(benchmark::State& state) {
    engine::Engine::Get().Reset();
    Updater::UpdaterDeinit();
    std::vector<Step> steps(static_cast<size_t>(state.range(0)));
    Updater::GetUpdater();
    for (Step& step : steps) Updater::AddUpdate("bench", {&step, &Step::OnUpdate}, false);
    engine::Engine::Get().Tick(2);

    const long long allocationsBefore = testsupport::AllocationCount();
    for (auto _ : state) {
        engine::Engine::Get().Tick();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(testsupport::AllocationCount() - allocationsBefore) /
        static_cast<double>(state.iterations());
    if (!steps.empty()) benchmark::DoNotOptimize(steps.front().sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Updater::UpdaterDeinit();
    engine::Engine::Get().Reset();
}
BENCHMARK(BM_UpdaterFrame_Callbacks)->Arg(0)->Arg(100)->Arg(1000);

}  // namespace
