// Cost of preference writes on the real file system: a burst of 100 alternating integer
// and text writes, each committed on its own or all in one batch, and of a read.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchFolder.h"

#include "engine/prefs/PrefsBatch.h"
#include "engine/prefs/PrefsStore.h"

namespace {

using engine::PrefsBatch;
using engine::PrefsStore;
using prefsbench::BenchFolder;

constexpr int kBurst = 100;

std::vector<std::string> BurstKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kBurst; ++i) keys.push_back("1field" + std::to_string(i));
    return keys;
}

void WriteBurst(PrefsStore& store, const std::vector<std::string>& keys, int round) {
    for (int i = 0; i < kBurst; ++i) {
        const bool ok = i % 2 == 0 ? store.SetInt(keys[i], round + i)
                                   : store.SetString(keys[i], "K0ngpAxbV8Jm3qRtYw1sZg==");
        benchmark::DoNotOptimize(ok);
    }
}

void ReportPerWrite(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kBurst);
    state.counters["us_per_write"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kBurst) * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// No budget for a lone write: it pays one full sync of the write-ahead log (0.1 to 0.3 ms
// on the reference SSD), which is the price of keeping every write through a crash. The
// row checksums may cost at most 10% over writes without them.
void BM_PrefsBurst100_EachWriteCommitted(benchmark::State& state) {
    BenchFolder folder;
    const std::shared_ptr<PrefsStore> store = PrefsStore::Open(folder.Path());
    const std::vector<std::string> keys = BurstKeys();
    int round = 0;
    for (auto _ : state) WriteBurst(*store, keys, round++);
    ReportPerWrite(state);
}
BENCHMARK(BM_PrefsBurst100_EachWriteCommitted)->Unit(benchmark::kMillisecond)->UseRealTime();

// Budget: at most 2 ms for the whole burst. The player role's full save (fewer than 100
// entries) must fit in 2 ms, so it writes inside one PrefsBatch: one commit, one sync.
void BM_PrefsBurst100_OneBatch(benchmark::State& state) {
    BenchFolder folder;
    const std::shared_ptr<PrefsStore> store = PrefsStore::Open(folder.Path());
    const std::vector<std::string> keys = BurstKeys();
    int round = 0;
    for (auto _ : state) {
        PrefsBatch batch(store);
        WriteBurst(*store, keys, round++);
    }
    ReportPerWrite(state);
}
BENCHMARK(BM_PrefsBurst100_OneBatch)->Unit(benchmark::kMillisecond)->UseRealTime();

// No budget: reads touch no disk once the page is cached; shown for the save code's sake.
void BM_PrefsGetString(benchmark::State& state) {
    BenchFolder folder;
    const std::shared_ptr<PrefsStore> store = PrefsStore::Open(folder.Path());
    const std::vector<std::string> keys = BurstKeys();
    WriteBurst(*store, keys, 0);
    size_t i = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->GetString(keys[i]));
        i = (i + 2) % kBurst;
    }
}
BENCHMARK(BM_PrefsGetString);

}  // namespace
