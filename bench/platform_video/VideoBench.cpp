// Budget (release build): while the 540 x 960 ad clip plays, the main thread spends at
// most 1 ms a frame (counter max_frame_ms; p99_frame_ms beside it; the first picture of
// each show, which makes the clip's texture, apart as first_picture_ms): showing the due picture and stepping
// the ad in front; decoding stays on the worker. The clock runs at 60 frames a second; the worker is given
// time to keep ahead between frames, and that wait is not measured.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/ads/AdFront.h"

namespace {

// The main thread's own CPU time: the machine's other work (and the decoding worker on
// a busy core) does not count against the frame.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_AdClipMainThreadFrame(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Engine::Get().Reset();
    // The clip's sound streams to the (silent) audio system as in the game, inside the frame.
    engine::AudioSystem::Get();
    const auto clip = engine::ContentPaths::Resolve("Video/reward_ad.ogv");
    if (!clip) {
        state.SkipWithError("the ad clip was not generated");
        return;
    }
    auto open = [&] {
        platform::ads::AdFront::Open(
            std::make_unique<platform::ads::AdFront>(*clip, 5.0, platform::ads::AdFront::Hooks{}));
    };
    open();
    std::vector<double> frameMs;
    frameMs.reserve(static_cast<size_t>(state.max_iterations));
    int frames = 0;
    double firstPictureMs = 0.0;
    for (auto _ : state) {
        platform::ads::AdFront* front = platform::ads::AdFront::Active();
        if (!front->Player().IsPlaying() && frames > 0) {
            platform::ads::AdFront::DiscardActive();
            open();
            front = platform::ads::AdFront::Active();
        }
        front->Player().WaitUntilDecodedAhead(std::chrono::seconds(5));
        const bool firstPicture = front->Player().FramesShown() == 0;
        const double start = ThreadSeconds();
        platform::ads::StepAdInFront(1.0 / 60.0);
        const double seconds = ThreadSeconds() - start;
        state.SetIterationTime(seconds);
        // The first picture of a show makes the clip's texture; counted apart.
        if (firstPicture && front->Player().FramesShown() > 0) {
            firstPictureMs = std::max(firstPictureMs, seconds * 1000.0);
        } else {
            frameMs.push_back(seconds * 1000.0);
        }
        ++frames;
    }
    platform::ads::AdFront::DiscardActive();
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["max_frame_ms"] = frameMs.empty() ? 0.0 : frameMs.back();
    state.counters["first_picture_ms"] = firstPictureMs;
    state.counters["p99_frame_ms"] = frameMs.empty() ? 0.0 : frameMs[frameMs.size() * 99 / 100];
    engine::Log::SetEnabled(true);
}
BENCHMARK(BM_AdClipMainThreadFrame)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
