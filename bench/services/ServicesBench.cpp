// Budgets (release build):
// - an analytics log call (the equipment-upgrade click: one click and two outside
//   events, each a row of the maker database) at most 100 microseconds at the 99th
//   percentile on the main thread (counter p99_us);
// - the MD5 of a cached promotion file at least 500 MB/s (bytes_per_second);
// - a 10 MB loopback download finished in under 1 s (counter total_s) while each frame
//   costs the main thread under 0.1 ms (counter max_frame_ms).
#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/host/HostBridge.h"
#include "platform/web/Reachability.h"
#include "promo/util/DownLoad.h"
#include "promo/util/Utils.h"
#include "services/SDKManager.h"
#include "services/ServicesInstall.h"
#include "tests/services_support/LoopbackServer.h"
#include "tests/services_support/TempFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

// The floating-point duration keeps fractions of a microsecond: 1,500 ns comes back as 1.5, not 1.
double Microseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}

// Times every click by itself instead of relying on the benchmark's own average, because the
// budget is set on a percentile. The samples are sorted once the loop is over.
void BM_AnalyticsLogCall(benchmark::State& state) {
    services_testing::TempFolder folder;
    engine::Log::SetEnabled(false);
    engine::Application::SetDebugBuild(false);
    platform::HostBridge::Reset();
    InstallServices(folder.String(), LinkOpening::Recording);
    std::vector<double> samples;
    // Room for 65,536 samples, more than the 20,000 iterations, so the vector never reallocates
    // during the run.
    samples.reserve(1 << 16);
    int level = 1;
    for (auto _ : state) {
        const auto start = Clock::now();
        SDKManager::LogClick("EquipmentLevel", "position_x", level++);
        samples.push_back(Microseconds(Clock::now() - start));
    }
    std::sort(samples.begin(), samples.end());
    state.counters["p50_us"] = samples[samples.size() / 2];
    // With 20,000 sorted samples this is index 19,800, which leaves 199 slower calls above it. The
    // index needs at least one sample, which the fixed iteration count provides.
    state.counters["p99_us"] = samples[samples.size() * 99 / 100];
    platform::HostBridge::Reset();
}
BENCHMARK(BM_AnalyticsLogCall)->Iterations(20000);

// Hashes one 64 MiB file again and again; the file is written once, outside the timed loop.
void BM_FileMd5(benchmark::State& state) {
    services_testing::TempFolder folder;
    const std::string path = (folder / "video.mp4").string();
    const std::string block(1 << 20, 'm');
    {
        // The inner scope closes the stream, so all 64 blocks have been flushed before the first
        // hash reads the file.
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < 64; ++i) out << block;
    }
    for (auto _ : state) benchmark::DoNotOptimize(Orbivo::Util::Utils::CalculateMD5Hash(path));
    state.SetBytesProcessed(state.iterations() * 64 * static_cast<int64_t>(block.size()));
}
BENCHMARK(BM_FileMd5)->Unit(benchmark::kMillisecond);

// Plays the main thread's part by hand: queue a task, then tick the engine until a callback
// reports the end. Only the tick counts towards the frame cost, while the total runs from just
// before queueing to the end.
void BM_LoopbackDownload10MB(benchmark::State& state) {
    services_testing::TempFolder folder;
    services_testing::LoopbackServer server;
    const std::string body(10 * 1024 * 1024, 'd');
    server.Routes().Get("/video", [&body](const httplib::Request&, httplib::Response& res) {
        res.set_content(body, "video/mp4");
    });
    server.Start();
    engine::Log::SetEnabled(false);
    platform::Reachability::SetScripted(true);
    double worstFrameMs = 0;
    double totalSeconds = 0;
    int round = 0;
    for (auto _ : state) {
        engine::Engine::Get().Reset();
        engine::Application::SetPersistentDataPath(folder.String());
        bool done = false;
        Orbivo::DownLoad::DownloadTask task;
        task.Url = server.Url("/video");
        // A new name each round, video0.mp4 to video4.mp4, so no round finds an earlier round's
        // file at its target path.
        task.FilePath = (folder / ("video" + std::to_string(round++) + ".mp4")).string();
        task.OnDownloadComplete = [&done](Orbivo::DownLoad::DownloadTask&) { done = true; };
        // Failure sets the flag too; otherwise a failed download would keep the loop below ticking
        // for ever.
        task.OnDownloadFailed = [&done](Orbivo::DownLoad::DownloadTask&) { done = true; };
        const auto start = Clock::now();
        Orbivo::DownLoad::Instance()->AddDownLoadTask(std::move(task));
        while (!done) {
            const auto frameStart = Clock::now();
            engine::Engine::Get().Tick();
            // Microseconds to milliseconds: an 80 us tick counts as 0.08 ms.
            worstFrameMs = std::max(worstFrameMs, Microseconds(Clock::now() - frameStart) / 1000.0);
            // The pause lies outside the frame measurement but inside the total time.
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        // Keeps the slowest round, not the sum of the five.
        totalSeconds = std::max(totalSeconds, std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["total_s"] = totalSeconds;
    state.counters["max_frame_ms"] = worstFrameMs;
    engine::Engine::Get().Reset();
    platform::Reachability::SetScripted(std::nullopt);
}
BENCHMARK(BM_LoopbackDownload10MB)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
