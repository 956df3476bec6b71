// Cost of opening a large preference file: the whole-file integrity check reads every
// page, so this is the start-up price of finding damage before the game trusts the file.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchFolder.h"

#include "engine/prefs/PrefsBatch.h"
#include "engine/prefs/PrefsStore.h"

namespace {

using engine::PrefsBatch;
using engine::PrefsStore;

// Far more than a player's save (a few hundred entries): 4 MB of checksummed rows.
constexpr size_t kStoreBytes = 4u << 20;

// A closed store of about 4 MB.
class StoreFolder {
public:
    StoreFolder() {
        std::shared_ptr<PrefsStore> store = PrefsStore::Open(m_folder.Path());
        PrefsBatch batch(store);
        const std::string value(200, 'v');
        for (int i = 0; std::filesystem::file_size(store->FilePath()) + WalSize(*store) < kStoreBytes; ++i) {
            for (int j = 0; j < 500; ++j) store->SetString("entry" + std::to_string(i * 500 + j), value);
            store->Save();
        }
    }
    [[nodiscard]] const std::filesystem::path& Path() const { return m_folder.Path(); }

private:
    static uintmax_t WalSize(const PrefsStore& store) {
        std::error_code error;
        const uintmax_t size = std::filesystem::file_size(store.FilePath().string() + "-wal", error);
        return error ? 0 : size;
    }
    prefsbench::BenchFolder m_folder;
};

// Budget: at most 50 ms to open (and close) a 4 MB store, checks included.
void BM_PrefsOpen4MB(benchmark::State& state) {
    StoreFolder folder;
    state.counters["file_MB"] =
        static_cast<double>(std::filesystem::file_size(folder.Path() / PrefsStore::kFileName)) / (1 << 20);
    for (auto _ : state) {
        std::shared_ptr<PrefsStore> store = PrefsStore::Open(folder.Path());
        benchmark::DoNotOptimize(store->IsPersistent());
    }
}
BENCHMARK(BM_PrefsOpen4MB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
