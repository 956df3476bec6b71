// Cost of raising a bus event, the notification path of every subsystem.
#include <benchmark/benchmark.h>

#include <any>
#include <string>
#include <vector>

#include "tests/support/AllocationCounter.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"

namespace {

struct Counter {
    int calls = 0;
    void OnEvent(const std::any& data) { calls += data.has_value() ? 1 : 2; }
};

// Budget: a raise with an integer payload to 10 listeners stays under 0.5 us and
// allocates nothing (the listener list is shared, not copied, while nobody changes it).
void BM_EventRaise_Listeners(benchmark::State& state) {
    EventManager bus;
    std::vector<Counter> counters(static_cast<size_t>(state.range(0)));
    for (Counter& counter : counters)
        bus.AddListener(EventNames::OnChangeGold, EventManager::EVENT(&counter, &Counter::OnEvent));
    const std::any payload = 5;
    const long long allocationsBefore = testsupport::AllocationCount();
    for (auto _ : state) {
        bus.InvokeEvent(EventNames::OnChangeGold, payload);
    }
    state.counters["allocs_per_raise"] =
        static_cast<double>(testsupport::AllocationCount() - allocationsBefore) /
        static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(counters.front().calls);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EventRaise_Listeners)->Arg(10)->Arg(100);

// Budget: raising a name nobody listens to costs under 50 ns.
void BM_EventRaise_NoListener(benchmark::State& state) {
    EventManager bus;
    for (auto _ : state) {
        bus.InvokeEvent("enemy_dead");
    }
}
BENCHMARK(BM_EventRaise_NoListener);

}  // namespace
