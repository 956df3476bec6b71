// The game scene booted for a benchmark on a fresh preference folder of its own (removed at
// exit) and run until its main menu is open. The world is kept for the whole process: a
// world reset does not yet drop the game's event listeners, so the scene is booted once.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/install/InstallGame.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneDocuments.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderPipeline.h"
#include "framework/UIManager.h"

namespace bench {

// True once the main menu is open; `name` names the preference folder. Only the first call
// boots; later calls answer whether that boot reached the menu.
inline bool BootGameSceneToMenu(const std::string& name) {
    static const bool booted = [&name] {
        static std::filesystem::path prefs;
        prefs = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(prefs);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(prefs, ignored);
        });
        engine::Log::SetStderrEnabled(false);
        engine::Application::SetPersistentDataPath(prefs.string());
        engine::Prefs::Open(prefs);
        engine::Screen::SetResolution(1080, 1920);
        engine::Engine::Get().Reset();
        InstallGame();
        engine::RenderPipeline::Install();
        if (!engine::SceneDocuments::Install()) return false;
        engine::SceneManager::LoadScene("Game");
        for (int frame = 0; frame < 300; ++frame) {
            engine::Engine::Get().Tick();
            if (UIManager::Instance().GetOpenUI(UITYPE::MainView) != nullptr) return true;
        }
        return false;
    }();
    return booted;
}

}  // namespace bench
