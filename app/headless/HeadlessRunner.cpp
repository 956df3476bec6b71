#include "app/headless/HeadlessRunner.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/install/InstallGame.h"
#include "app/install/StartLevel.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneDocuments.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"
#include "game/GameCtrl.h"
#include "platform/ads/AdFront.h"
#include "platform/ads/MediationSdk.h"
#include "game/GameState.h"
#include "services/ServicesInstall.h"

using namespace engine;

nlohmann::json HeadlessSummary::ToJson() const {
    return {{"frames", frames},           {"simulatedSeconds", simulatedSeconds},
            {"wallSeconds", wallSeconds}, {"peakObjects", peakObjects},
            {"logErrors", logErrors},     {"activeScene", activeScene},
            {"gameState", gameState},     {"started", started},
            {"screenshots", screenshots}};
}

namespace {

bool IsInState(std::string_view state) {
    const GameCtrl* controller = Object::FindObjectOfType<GameCtrl>();
    return controller != nullptr && GameStateName(controller->gState) == state;
}

}  // namespace

bool BootHeadlessWorld(const HeadlessOptions& options, const std::string& prefsFolder, uint64_t seed,
                       const std::shared_ptr<platform::ads::MediationSdk>& ads) {
    Log::SetStderrEnabled(!options.quiet);
    Log::ForceEnabled(options.forceLog);
    Screen::SetResolution(options.screenWidth, options.screenHeight);
    if (!prefsFolder.empty()) {
        Application::SetPersistentDataPath(prefsFolder);
        Prefs::Open(prefsFolder);
    }
    InstallGame();
    // After the game's installation, which names the product; without a prefs folder the
    // maker SDK keeps its rows in memory.
    InstallServices(prefsFolder, LinkOpening::Recording);
    if (ads) platform::ads::InstallMediationSdk(ads);
    Engine& engine = Engine::Get();
    engine.Reset();  // a stepped clock at 1/60 s
    Resources::UnloadAll();
    RenderPipeline::Install();
    // Seeded last, just before the first scene, so that nothing the installation draws (on
    // the first boot of a process only) moves the run's draws.
    Random::InitState(seed);
    if (!SceneDocuments::Install()) return false;
    const auto& buildList = SceneManager::BuildList();
    const std::string first = !options.startScene.empty()
                                  ? options.startScene
                                  : (buildList.empty() ? std::string() : buildList.front());
    // A scene outside the build list (the empty benchmark scene) loads by name too.
    if (!first.empty()) SceneManager::LoadScene(first);
    return !first.empty() && SceneManager::GetActiveScene().GetName() == first;
}

HeadlessSummary RunHeadless(const HeadlessOptions& options) {
    const auto wallStart = std::chrono::steady_clock::now();
    const int errorsAtStart = Log::ErrorCount();
    HeadlessSummary summary;
    Engine& engine = Engine::Get();
    summary.started = BootHeadlessWorld(options, options.prefsFolder, options.seed);

    if (summary.started && !options.inputFile.empty()) {
        // The timeline counts frames from the process start, as the engine's frame counter does.
        if (auto script = InputScript::LoadFile(options.inputFile)) {
            InputSystem::Get().PlayScript(std::move(*script));
        } else {
            summary.started = false;
        }
    }
    if (summary.started) {
        StartLevel startLevel(options.startLevel);
        for (int frame = 0; frame < options.frames && !Application::IsQuitRequested(); ++frame) {
            // An ad in front stands in for the game; nothing taps it closed here.
            if (!platform::ads::StepAdInFront(1.0 / 60.0)) engine.Tick();
            ++summary.frames;
            if (options.startLevel > 0) startLevel.Step();
            summary.peakObjects = std::max(summary.peakObjects, engine.ObjectCount());
            if (IsScreenshotFrame(options, summary.frames)) {
                // The same frame the window shows, drawn offscreen only when asked for.
                const auto file = std::filesystem::path(options.screenshotFolder) /
                                  fmt::format("frame_{:06d}.png", summary.frames);
                if (Screenshot::Save(file)) summary.screenshots.push_back(file.string());
            }
            if (!options.stopAtScene.empty() &&
                SceneManager::GetActiveScene().GetName() == options.stopAtScene)
                break;
            if (!options.stopAtState.empty() && IsInState(options.stopAtState)) break;
        }
    }
    platform::ads::ShutdownMediationSdk();
    summary.simulatedSeconds = Time::UnscaledTime();
    summary.activeScene = SceneManager::GetActiveScene().GetName();
    if (const GameCtrl* controller = Object::FindObjectOfType<GameCtrl>()) {
        summary.gameState = GameStateName(controller->gState);
    }
    if (!options.prefsFolder.empty()) Prefs::Save();
    summary.logErrors = Log::ErrorCount() - errorsAtStart;
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return summary;
}
