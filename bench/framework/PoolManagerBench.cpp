// Cost of taking a pooled object and handing it back, the path of every bullet, effect
// and floating number.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/AllocationCounter.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "framework/PoolManager.h"

namespace {

// A content folder with one bullet template, for the length of a benchmark.
class BulletContent {
public:
    BulletContent()
        : m_root(std::filesystem::temp_directory_path() / ("fw-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(m_root / "Prefabs/Bullet");
        std::ofstream(m_root / "Prefabs/Bullet/Line.json") << R"({"name": "Line"})";
        engine::ContentPaths::SetRoots({m_root});
        engine::Engine::Get().Reset();
        engine::Resources::UnloadAll();
    }
    ~BulletContent() {
        engine::Resources::UnloadAll();
        engine::Engine::Get().Reset();
        engine::ContentPaths::ResetRoots();
        std::filesystem::remove_all(m_root);
    }

private:
    std::filesystem::path m_root;
};

// Budget: with N other bullets in flight, one take and hand-back of a reused bullet costs
// under 2 us at N = 1,000 and allocates nothing once the pool is warm.
void BM_PoolSpawnDespawn_InFlight(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    BulletContent content;
    const std::string path = "Prefabs/Bullet/Line";
    PoolManager* pool = PoolManager::Instance();
    std::vector<engine::GameObject*> inFlight;
    for (int i = 0; i < state.range(0); ++i) inFlight.push_back(pool->GetPool(path, {}));
    pool->AddPool(pool->GetPool(path, {}));  // one idle bullet to reuse

    const long long allocationsBefore = testsupport::AllocationCount();
    for (auto _ : state) {
        engine::GameObject* bullet = pool->GetPool(path, {1, 0, 2});
        pool->AddPool(bullet);
    }
    state.counters["allocs_per_cycle"] =
        static_cast<double>(testsupport::AllocationCount() - allocationsBefore) /
        static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_PoolSpawnDespawn_InFlight)->Arg(0)->Arg(100)->Arg(1000);

}  // namespace
