// A fresh engine world and an empty preference store per test, with the engine log back
// on afterwards (the application object switches it off).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "framework/FrameworkInstall.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/prefs/Prefs.h"

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallFramework();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder =
            std::filesystem::temp_directory_path() / (std::string("startup-") + info->test_suite_name() +
                                                      "-" + info->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_folder);
        engine::Prefs::Open(m_folder);
        engine::Engine::Get().Reset();
        engine::Screen::SetResolution(1080, 1920);
    }
    void TearDown() override {
        engine::Engine::Get().Reset();
        engine::Prefs::Close();
        std::filesystem::remove_all(m_folder);
        engine::Log::SetEnabled(true);
    }
    static void Frames(int count) { engine::Engine::Get().Tick(count); }

private:
    std::filesystem::path m_folder;
};
