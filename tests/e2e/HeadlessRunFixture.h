// Whole runs of the headless runner in process: each test gets a fresh folder of its own
// (the preference folder inside it starts empty, as on a first launch) and options that
// keep the engine log on, so that every error line is seen.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/headless/HeadlessRunner.h"

class HeadlessRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string suite = ::testing::UnitTest::GetInstance()->current_test_suite()->name();
        m_folder =
            std::filesystem::temp_directory_path() / ("vk-e2e-" + suite + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_folder);
        m_prefs = m_folder / "prefs";
        std::filesystem::create_directories(m_prefs);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    [[nodiscard]] HeadlessOptions Options(int frames) const {
        HeadlessOptions options;
        options.frames = frames;
        options.prefsFolder = m_prefs.string();
        options.forceLog = true;
        options.quiet = true;
        return options;
    }

    std::filesystem::path m_folder;  // the test's own files
    std::filesystem::path m_prefs;   // the run's preference folder, inside it
};
