#include "app/headless/HeadlessRunner.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneDocuments.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "game/GameCtrl.h"
#include "game/GameState.h"

using namespace engine;

nlohmann::json HeadlessSummary::ToJson() const {
    return {{"frames", frames},           {"simulatedSeconds", simulatedSeconds},
            {"wallSeconds", wallSeconds}, {"peakObjects", peakObjects},
            {"logErrors", logErrors},     {"activeScene", activeScene},
            {"gameState", gameState},     {"started", started}};
}

HeadlessSummary RunHeadless(const HeadlessOptions& options) {
    const auto wallStart = std::chrono::steady_clock::now();
    const int errorsAtStart = Log::ErrorCount();
    HeadlessSummary summary;

    Log::SetStderrEnabled(!options.quiet);
    Log::ForceEnabled(options.forceLog);
    Random::InitState(options.seed);
    Screen::SetResolution(options.screenWidth, options.screenHeight);
    if (!options.prefsFolder.empty()) {
        Application::SetPersistentDataPath(options.prefsFolder);
        Prefs::Open(options.prefsFolder);
    }

    Engine& engine = Engine::Get();
    engine.Reset();  // a stepped clock at 1/60 s
    if (SceneDocuments::Install()) {
        if (options.startScene.empty()) {
            SceneManager::LoadScene(0);
        } else {
            SceneManager::LoadScene(options.startScene);
        }
        summary.started = SceneManager::GetActiveScene().GetBuildIndex() >= 0;
    }

    if (summary.started) {
        for (int frame = 0; frame < options.frames && !Application::IsQuitRequested(); ++frame) {
            engine.Tick();
            ++summary.frames;
            summary.peakObjects = std::max(summary.peakObjects, engine.ObjectCount());
            if (!options.stopAtScene.empty() && SceneManager::GetActiveScene().GetName() == options.stopAtScene) break;
        }
    }
    summary.simulatedSeconds = Time::UnscaledTime();
    summary.activeScene = SceneManager::GetActiveScene().GetName();
    if (const GameCtrl* controller = Object::FindObjectOfType<GameCtrl>()) {
        summary.gameState = GameStateName(controller->gState);
    }
    if (!options.prefsFolder.empty()) Prefs::Save();
    summary.logErrors = Log::ErrorCount() - errorsAtStart;
    summary.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return summary;
}
