// The real game scene for screen and end-to-end tests: a fresh engine world with the
// screens installed, the scene documents and the generated content, a preference folder
// of its own (so every test starts as a new player), the log kept on so error lines are
// seen, and the scene "Game" loaded straight away. Gone with the session.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneDocuments.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderPipeline.h"
#include "app/install/InstallGame.h"

namespace testsupport {

class GameSession {
public:
    // The design screen by default; screenshots use a smaller one.
    explicit GameSession(int screenWidth = 1080, int screenHeight = 1920)
        : m_prefs(std::filesystem::temp_directory_path() /
                  ("vk-session-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(m_prefs);
        engine::Log::ForceEnabled(true);
        engine::Log::SetStderrEnabled(false);
        engine::Application::SetPersistentDataPath(m_prefs.string());
        engine::Prefs::Open(m_prefs);
        engine::Screen::SetResolution(screenWidth, screenHeight);
        engine::Engine::Get().Reset();
        engine::Resources::UnloadAll();
        InstallGame();
        engine::RenderPipeline::Install();
    }
    ~GameSession() {
        engine::Engine::Get().Reset();
        engine::Resources::UnloadAll();
        engine::Prefs::Close();
        engine::Log::ForceEnabled(false);
        engine::Log::SetEnabled(true);
        engine::Log::SetStderrEnabled(true);
        std::error_code ignored;
        std::filesystem::remove_all(m_prefs, ignored);
    }
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Loads the game scene; false when the scene documents cannot be read.
    bool LoadGameScene() const {
        if (!engine::SceneDocuments::Install()) return false;
        engine::SceneManager::LoadScene("Game");
        return engine::SceneManager::GetActiveScene().GetName() == "Game";
    }
    [[nodiscard]] const std::filesystem::path& PrefsFolder() const { return m_prefs; }

private:
    std::filesystem::path m_prefs;
};

}  // namespace testsupport
