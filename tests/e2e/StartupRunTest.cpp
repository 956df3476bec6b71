// Whole runs of the headless runner, in process: from the first scene of the build list to
// the game scene, with the engine log kept on so that every error line is seen.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/headless/HeadlessRunner.h"
#include "tests/e2e/HeadlessRunFixture.h"
#include "engine/core/Log.h"
#include "engine/render/PngCodec.h"
#include "framework/UIManager.h"

using namespace engine;

namespace {

// Checks the headless runner at two levels. The StartupRun tests fill in options with a frame
// budget, hand them to RunHeadless and judge the run by the summary it returns, while the
// HeadlessOptions tests pass argument lists to ParseHeadlessOptions and play no frames. The budget
// is a ceiling: a stop state or stop scene can end a run sooner, so the tests that set one also
// check the frame count. Input files and screenshots go under m_prefs, which the shared fixture
// provides.
class StartupRun : public HeadlessRunTest {};

}  // namespace

TEST_F(StartupRun, AColdStartReachesTheMainMenuWithoutAnErrorLine) {
    LogCapture capture;
    const HeadlessSummary summary = RunHeadless(Options(600));

    EXPECT_TRUE(summary.started);
    EXPECT_EQ(summary.frames, 600);
    EXPECT_EQ(summary.activeScene, "Game");
    EXPECT_EQ(summary.gameState, "PrepareGame");
    EXPECT_EQ(summary.logErrors, 0);
    const std::vector<LogRecord> records = capture.Records();
    // The summary's count must already be zero; walking the records puts the text of an offending
    // line into the failure message.
    for (const LogRecord& record : records) {
        EXPECT_NE(record.level, LogLevel::Error) << record.message;
        EXPECT_NE(record.level, LogLevel::Exception) << record.message;
    }
    EXPECT_NE(UIManager::Instance().GetOpenUI(UITYPE::MainView), nullptr);
}

TEST_F(StartupRun, AnInputFileTapsStartAndTheFirstBossAndTheRunStopsOnceTheGameStateIsReached) {
    // The stepped clock makes the frame the menu is up at the same every run; the start
    // button's centre is (540, 320) on the design screen, and the notice it opens has its
    // first boss's button at (670, 1405).
    const std::filesystem::path input = m_prefs / "input.json";
    // An ofstream creates no directories, so without this the write could fail silently and leave
    // the run no input file.
    std::filesystem::create_directories(m_prefs);
    // The second tap waits ten frames because its button is on the notice the first one opens. The
    // temporary stream closes at the end of the statement, so the file is complete before the run
    // reads it.
    std::ofstream(input) << R"({"actions": [{"frame": 300, "action": "tap", "x": 540, "y": 320},
                                          {"frame": 310, "action": "tap", "x": 670, "y": 1405}]})";
    HeadlessOptions options = Options(900);
    options.inputFile = input.string();
    options.stopAtState = "Game";
    const HeadlessSummary summary = RunHeadless(options);
    EXPECT_EQ(summary.gameState, "Game");
    // The second tap falls on frame 310, so the run has to stop within frames 311 to 319, well
    // short of its budget of 900.
    EXPECT_GT(summary.frames, 310);
    EXPECT_LT(summary.frames, 320);
}

TEST_F(StartupRun, AMissingInputFileIsRefusedBeforeAnyFrameRuns) {
    HeadlessOptions options = Options(60);
    options.inputFile = (m_prefs / "none.json").string();
    const HeadlessSummary summary = RunHeadless(options);
    EXPECT_FALSE(summary.started);
    EXPECT_EQ(summary.frames, 0);
}

TEST_F(StartupRun, TheLoadingBarHoldsTheLoginSceneForAtLeastOneHundredFrames) {
    HeadlessOptions options = Options(1000);
    options.stopAtScene = "Game";
    const HeadlessSummary summary = RunHeadless(options);
    EXPECT_EQ(summary.activeScene, "Game");
    // The bar climbs one percent a frame and must reach exactly 1 before the game scene.
    EXPECT_GT(summary.frames, 100);
    // A run that never met its stop scene would report the full 1000.
    EXPECT_LT(summary.frames, 1000);
}

TEST_F(StartupRun, ScreenshotsOfTheLoginSceneShowTheTitleAndTheBar) {
    HeadlessOptions options = Options(60);
    // Frames count from 1, so 60 is the run's last frame and still gets a picture. The bar needs
    // over 100 frames, so the login scene is still up at both.
    options.screenshotAt = {30, 60};
    options.screenshotFolder = (m_prefs / "shots").string();
    const HeadlessSummary summary = RunHeadless(options);
    ASSERT_EQ(summary.screenshots.size(), 2u);

    auto picture = PngCodec::Load(summary.screenshots.back());
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->GetWidth(), 1080);
    EXPECT_EQ(picture->GetHeight(), 1920);
    // The login screen is more than one flat colour: a title and a progress bar are drawn.
    std::set<uint32_t> colours;
    // Every eighth pixel each way gives 135 by 240 samples, enough to meet large shapes without
    // reading the whole picture.
    for (int y = 0; y < picture->GetHeight(); y += 8) {
        for (int x = 0; x < picture->GetWidth(); x += 8) {
            const Color32 pixel = picture->GetPixel(x, y);
            // Red, green and blue are packed into one key, so (255, 128, 0) becomes 0xFF8000;
            // alpha is left out and cannot make two equal colours count twice.
            colours.insert((uint32_t(pixel.r) << 16) | (uint32_t(pixel.g) << 8) | pixel.b);
        }
    }
    EXPECT_GE(colours.size(), 3u);
}

TEST(HeadlessOptions, ScreenshotFramesComeFromEveryAndAtLists) {
    std::string error;
    auto options =
        ParseHeadlessOptions({"--screenshot-every", "50", "--screenshot-at", "1,75", "--out", "x"}, error);
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_EQ(options->screenshotFolder, "x");
    // The two options add up: 50 and 100 are multiples of the interval, 1 and 75 come from the
    // list.
    for (int frame : {1, 50, 75, 100}) EXPECT_TRUE(IsScreenshotFrame(*options, frame)) << frame;
    for (int frame : {2, 49, 74, 101}) EXPECT_FALSE(IsScreenshotFrame(*options, frame)) << frame;
}

TEST(HeadlessOptions, InputFileAndStopStateAreTaken) {
    std::string error;
    auto options = ParseHeadlessOptions({"--input", "taps.json", "--stop-at-state", "ReviveGame"}, error);
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_EQ(options->inputFile, "taps.json");
    EXPECT_EQ(options->stopAtState, "ReviveGame");
}

TEST(HeadlessOptions, TheScreenIsBoundedPerSide) {
    // Both ends of the range are inclusive, 1 and 8192, and one bad side is enough to refuse. The
    // last width does not fit in 32 bits and must be refused, not wrapped into range.
    const struct {
        const char* screen;
        bool accepted;
    } rows[] = {{"8192x8192", true},     {"1x1", true},   {"8193x100", false},
                {"100x8193", false},     {"0x10", false}, {"100000x100000", false},
                {"99999999999x1", false}};
    for (const auto& row : rows) {
        std::string error;
        const auto options = ParseHeadlessOptions({"--screen", row.screen}, error);
        EXPECT_EQ(options.has_value(), row.accepted) << row.screen;
        if (!row.accepted) {
            // The message names the upper limit even when a side is too small, as in 0x10.
            EXPECT_NE(error.find("8192"), std::string::npos) << error;
        }
    }
}

TEST(HeadlessOptions, BadValuesAreRefusedWithTheReason) {
    // Among these are an empty list item, a frame below 1, options with their value missing, a
    // state name the parser does not know and an unknown option.
    const std::vector<std::vector<std::string>> rows = {{"--frames", "-3"},
                                                        {"--screen", "1080by1920"},
                                                        {"--screenshot-every", "0"},
                                                        {"--screenshot-at", "3,,4"},
                                                        {"--screenshot-at", "0"},
                                                        {"--seed"},
                                                        {"--input"},
                                                        {"--stop-at-state", "Paused"},
                                                        {"--bogus"}};
    for (const auto& row : rows) {
        // A fresh string for each row keeps an earlier row's message from passing for this one's.
        std::string error;
        EXPECT_FALSE(ParseHeadlessOptions(row, error).has_value()) << row.front();
        EXPECT_FALSE(error.empty()) << row.front();
    }
}
