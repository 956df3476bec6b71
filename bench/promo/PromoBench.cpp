// Budgets (release build):
// - a playing video card costs the main thread at most 0.3 ms a frame (counter
//   max_frame_ms; p99_frame_ms beside it; the first picture of a play, which makes the
//   clip's texture, apart as first_picture_ms): the whole frame of a scene holding the
//   card canvas, with the card showing the 256 x 256 sample clip; decoding stays on the
//   player's worker, which is given time to keep ahead between frames (not measured);
// - preparing a cached, unchanged video (the check a card's prepare makes that its file
//   still holds its MD5) at most 1 ms (counter max_prepare_ms): the file is hashed once,
//   later checks only look at its facts. The whole play request around it (the player's
//   restart on a new worker and the two click logs) is reported beside it as
//   p99_play_ms and max_play_ms, which depend on how soon the system starts a thread.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/install/InstallGame.h"
#include "engine/core/Application.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/crypto/Md5.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "platform/host/HostBridge.h"
#include "platform/recommend/DesktopRecommendService.h"
#include "promo/video/VideoCanvasController.h"
#include "promo/video/VideoManager.h"
#include "services/ServicesInstall.h"
#include "tests/services_support/TempFolder.h"

namespace {

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A world with the card canvas and the sample clip cached and listed by the service.
struct CardWorld {
    services_testing::TempFolder folder;
    Orbivo::VideoCardPlayerController* card = nullptr;

    bool Build() {
        engine::Log::SetEnabled(false);
        engine::Application::SetDebugBuild(false);
        InstallGame();
        engine::Engine::Get().Reset();
        engine::Resources::UnloadAll();
        engine::Application::SetPersistentDataPath(folder.String());
        platform::HostBridge::Reset();
        InstallServices(folder.String(), LinkOpening::Recording);
        const auto clip = engine::ContentPaths::Resolve("Video/promo_card.ogv");
        if (!clip) return false;
        const std::string bytes = ReadFile(*clip);
        const std::string md5 = engine::Md5::Hex(bytes);
        std::filesystem::create_directories(folder / "Videos");
        std::ofstream(folder / "Videos" / (md5 + ".mp4"), std::ios::binary) << bytes;
        std::ofstream(folder / std::string(platform::DesktopRecommendService::kAnswerFile))
            << R"({"enable": 1, "interval": 0, "label": "B", "installed": "",
                  "info": [{"video_url": "http://127.0.0.1:1/card&)"
            << md5 << R"(", "pkg_url": "", "text_title": "Card", "package_name": "com.maker.card"}]})";
        engine::SceneManager::RegisterScene("Bench", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Bench");
        engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        engine::GameObject* prototype = engine::Resources::LoadTemplate("Prefabs/Promo/VideoCanvas");
        if (prototype == nullptr) return false;
        engine::Object::Instantiate(prototype, canvas->GetTransform());
        engine::Engine::Get().Tick();
        auto* controller = Orbivo::VideoCanvasController::Instance.Get();
        if (controller == nullptr || controller->VideoPlayers[0].empty()) return false;
        Orbivo::VideoManager::GetVideo();
        if (Orbivo::VideoManager::state->VideoPath.Empty()) return false;
        controller->PlayVideo(0);
        card = controller->VideoPlayers[0].front().Get();
        return card != nullptr;
    }
    ~CardWorld() {
        engine::Engine::Get().Reset();
        platform::HostBridge::Reset();
        engine::Log::SetEnabled(true);
    }
};

void BM_PlayingVideoCardFrame(benchmark::State& state) {
    CardWorld world;
    if (!world.Build()) {
        state.SkipWithError("the card world could not be built (is the sample clip generated?)");
        return;
    }
    std::vector<double> frameMs;
    frameMs.reserve(static_cast<size_t>(state.max_iterations));
    double firstPictureMs = 0.0;
    for (auto _ : state) {
        platform::video::VideoPlayer* player = world.card->Playback().Player();
        player->WaitUntilDecodedAhead(std::chrono::seconds(5));
        const bool first = !world.card->Playback().IsPrepared();
        const double start = ThreadSeconds();
        engine::Engine::Get().Tick();
        const double seconds = ThreadSeconds() - start;
        state.SetIterationTime(seconds);
        if (first) {
            firstPictureMs = std::max(firstPictureMs, seconds * 1000.0);
        } else {
            frameMs.push_back(seconds * 1000.0);
        }
    }
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["max_frame_ms"] = frameMs.empty() ? 0.0 : frameMs.back();
    state.counters["p99_frame_ms"] = frameMs.empty() ? 0.0 : frameMs[frameMs.size() * 99 / 100];
    state.counters["first_picture_ms"] = firstPictureMs;
}
BENCHMARK(BM_PlayingVideoCardFrame)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);

void BM_PrepareCachedVideo(benchmark::State& state) {
    CardWorld world;
    if (!world.Build()) {
        state.SkipWithError("the card world could not be built (is the sample clip generated?)");
        return;
    }
    const std::string key = Orbivo::VideoManager::state->VideoPath.KeyAt(0);
    std::vector<double> prepareMs;
    std::vector<double> playMs;
    prepareMs.reserve(static_cast<size_t>(state.max_iterations));
    playMs.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool playable = Orbivo::VideoManager::IsPlayable(key);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(playable);
        state.SetIterationTime(seconds);
        prepareMs.push_back(seconds * 1000.0);

        world.card->StopPlay();
        const auto playStart = std::chrono::steady_clock::now();
        world.card->Play(0);
        playMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - playStart).count());
    }
    std::sort(prepareMs.begin(), prepareMs.end());
    std::sort(playMs.begin(), playMs.end());
    state.counters["max_prepare_ms"] = prepareMs.back();
    state.counters["p99_prepare_ms"] = prepareMs[prepareMs.size() * 99 / 100];
    state.counters["max_play_ms"] = playMs.back();
    state.counters["p99_play_ms"] = playMs[playMs.size() * 99 / 100];
}
BENCHMARK(BM_PrepareCachedVideo)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
