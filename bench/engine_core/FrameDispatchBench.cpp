// Frame cost of behaviour dispatch: many behaviours that override Update, and many that
// override nothing (which must cost nothing once the first frame has sorted them out).
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

using namespace engine;

class Ticker final : public Behaviour {
public:
    int ticks = 0;

protected:
    void Update() override { benchmark::DoNotOptimize(++ticks); }
};

class Idle final : public Behaviour {};

template <typename T>
void Populate(int count) {
    Engine::Get().Reset();
    for (int i = 0; i < count; ++i) GameObject::Create("b")->AddComponent<T>();
    Engine::Get().Tick(2);  // Start calls and the first, sorting dispatch are not measured
}

// Budget: at most 5 ns per Update call (whole frame divided by the behaviour count).
void BM_UpdateDispatch(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Populate<Ticker>(count);
    for (auto _ : state) Engine::Get().Tick();
    state.SetItemsProcessed(state.iterations() * count);
    // Shown in seconds with an SI prefix: "3.4n" is 3.4 ns per call.
    state.counters["per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Engine::Get().Reset();
}
BENCHMARK(BM_UpdateDispatch)->Arg(1000)->Arg(10000);

// Budget: idle behaviours add nothing per frame; a frame with 10,000 of them costs about
// what an empty frame costs (well under 1 us).
void BM_IdleBehaviours(benchmark::State& state) {
    Populate<Idle>(static_cast<int>(state.range(0)));
    for (auto _ : state) Engine::Get().Tick();
    Engine::Get().Reset();
}
BENCHMARK(BM_IdleBehaviours)->Arg(0)->Arg(10000);

}  // namespace
