// Whole runs of the headless runner, in process: from the first scene of the build list to
// the game scene, with the engine log kept on so that every error line is seen.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/headless/HeadlessRunner.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

class StartupRun : public ::testing::Test {
protected:
    void SetUp() override {
        m_prefs = std::filesystem::temp_directory_path() / ("vk-e2e-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_prefs);
    }
    void TearDown() override { std::filesystem::remove_all(m_prefs); }

    HeadlessOptions Options(int frames) const {
        HeadlessOptions options;
        options.frames = frames;
        options.prefsFolder = m_prefs.string();
        options.forceLog = true;
        options.quiet = true;
        return options;
    }

    std::filesystem::path m_prefs;
};

// Screen templates come with the screens; until then their absence is the only error.
bool IsMissingScreenTemplate(const LogRecord& record) {
    return record.message.find("Prefabs/UI/") != std::string::npos ||
           record.message == "No Prefab is instantiated";
}

}  // namespace

TEST_F(StartupRun, LoginLeadsToTheGameSceneInTheLoadingStateWithoutOtherErrors) {
    LogCapture capture;
    const HeadlessSummary summary = RunHeadless(Options(600));

    EXPECT_TRUE(summary.started);
    EXPECT_EQ(summary.frames, 600);
    EXPECT_EQ(summary.activeScene, "Game");
    EXPECT_EQ(summary.gameState, "Loading");
    for (const LogRecord& record : capture.Records()) {
        if (record.level != LogLevel::Error && record.level != LogLevel::Exception) continue;
        EXPECT_TRUE(IsMissingScreenTemplate(record)) << record.message;
    }
}

TEST_F(StartupRun, TheLoadingBarHoldsTheLoginSceneForAtLeastOneHundredFrames) {
    HeadlessOptions options = Options(1000);
    options.stopAtScene = "Game";
    const HeadlessSummary summary = RunHeadless(options);
    EXPECT_EQ(summary.activeScene, "Game");
    // The bar climbs one percent a frame and must reach exactly 1 before the game scene.
    EXPECT_GT(summary.frames, 100);
    EXPECT_LT(summary.frames, 1000);
}
