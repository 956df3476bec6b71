// Cost of the battle's fixed step as the game shapes it (see tests/support/BattleArena.h):
// monsters on character controllers and bullets as triggers, crowding as the fight goes
// on. Each case runs a fixed number of steps, so equal hits and kills show equal work.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "engine/physics/PhysicsSystem.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/BattleArena.h"

namespace {

// Two seconds of battle: the bullets have all been fired once and the first monsters
// reach the crowd at the centre.
constexpr int kWarmUpSteps = 120;

// The process's resident memory now, in megabytes, from the kernel's own account.
double ResidentMegabytes() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) return 0.0;
    char line[256];
    double kilobytes = 0.0;
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, "VmRSS:", 6) == 0) kilobytes = std::atof(line + 6);
    }
    std::fclose(status);
    return kilobytes / 1024.0;
}

// Budgets: 100/1,000 at most 100 microseconds per step, each doubling at most 2.2 times the
// cost up to 400/4,000, the whole process at most 40 MB resident at 1,000/10,000, and no
// allocation per step.
void BM_BattleArenaStep(benchmark::State& state) {
    const int monsters = static_cast<int>(state.range(0));
    testsupport::BattleArena arena(monsters, monsters * 10);
    for (int i = 0; i < kWarmUpSteps; ++i) arena.Step();
    const long long hitsBefore = arena.GetHits();
    const long long killsBefore = arena.GetKills();
    const testsupport::AllocationWindow allocations;
    for (auto _ : state) arena.Step();
    // Read before the counters below are written: each new counter name is a map node.
    const long long allocated = allocations.Count();
    const auto steps = static_cast<double>(state.iterations());
    state.counters["hits"] = static_cast<double>(arena.GetHits() - hitsBefore);
    state.counters["kills"] = static_cast<double>(arena.GetKills() - killsBefore);
    state.counters["allocs/step"] = static_cast<double>(allocated) / steps;
    state.counters["contacts"] = engine::PhysicsSystem::Get().GetContactCount();
    state.counters["resident_MB"] = ResidentMegabytes();
}
BENCHMARK(BM_BattleArenaStep)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(1000)
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
