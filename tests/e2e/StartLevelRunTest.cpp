// --start-level through the headless runner, in process: the run starts at the level
// the option names as soon as the main menu shows, and a scripted drag on the move stick
// (up and to the left, held, released) steers the hero there while he stays in view; the
// last frame is kept as screenshots/start_level/frame_000200.png for a person to look at.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/headless/HeadlessRunner.h"
#include "tests/e2e/HeadlessRunFixture.h"
#include "combat/Player.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/PngCodec.h"
#include "game/GameCtrl.h"
#include "game/MapManager.h"
#include "tests/support/ScreenPixels.h"

using namespace engine;

namespace {

class StartLevelRun : public HeadlessRunTest {
protected:
    [[nodiscard]] HeadlessOptions Options(int frames) const {
        HeadlessOptions options = HeadlessRunTest::Options(frames);
        options.screenWidth = 540;
        options.screenHeight = 960;
        options.startLevel = 1;
        return options;
    }
};

TEST_F(StartLevelRun, TheOptionStartsLevelOneAsTheMenusStartDoesAndTheStickSteersTheHeroInView) {
    HeadlessOptions options = Options(200);
    // Screen pixels from the bottom left: the stick takes the lower part of the screen.
    const std::filesystem::path input = m_folder / "drag.json";
    std::ofstream(input) << R"({"actions": [
        {"frame": 160, "action": "down", "x": 270, "y": 250},
        {"frame": 164, "action": "move", "x": 255, "y": 270},
        {"frame": 168, "action": "move", "x": 235, "y": 298},
        {"frame": 172, "action": "move", "x": 220, "y": 320},
        {"frame": 195, "action": "up", "x": 220, "y": 320}]})";
    options.inputFile = input.string();
    options.screenshotAt = {200};
    options.screenshotFolder = "screenshots/start_level";

    const HeadlessSummary summary = RunHeadless(options);
    ASSERT_TRUE(summary.started);
    EXPECT_EQ(summary.gameState, "Game");
    EXPECT_EQ(MapManager::Instance()->MapId, 1);
    EXPECT_EQ(GameCtrl::StrengthValue(), 15);  // one run's stamina, as the menu's start spends

    const Player* hero = Player::Instance();
    ASSERT_NE(hero, nullptr);
    // The hero rides on the rig: what the stick did is his place in it, up and left of
    // where the run put him (x 0, 3 units up the rig).
    const Vector3 inRig = hero->GetTransform()->GetLocalPosition();
    EXPECT_LT(inRig.x, -1.0f);
    EXPECT_GT(inRig.z, 3.5f);
    const Vector3 screen = Camera::Main()->WorldToScreenPoint(hero->GetTransform()->GetPosition());
    EXPECT_GT(screen.x, 0.0f);
    EXPECT_LT(screen.x, 540.0f);
    EXPECT_GT(screen.y, 0.0f);
    EXPECT_LT(screen.y, 960.0f);

    ASSERT_EQ(summary.screenshots.size(), 1u);
    const auto picture = PngCodec::Load(summary.screenshots.front());
    ASSERT_TRUE(picture.has_value());
    // The jacket's yellow around the hero's helmet (whichever way he faces), the guns' navy
    // beside him, the bar's green above.
    const Vector3 at = hero->GetTransform()->GetPosition();
    int jacketYellow = 0;
    for (float dx = -0.5f; dx <= 0.51f; dx += 0.1f) {
        for (float dz = -0.5f; dz <= 0.51f; dz += 0.1f) {
            const Color32 jacket = testsupport::PixelAt(*picture, at + Vector3{dx, 0.3f, dz});
            jacketYellow += jacket.r > 170 && jacket.g > 130 && jacket.b < 90 ? 1 : 0;
        }
    }
    EXPECT_GE(jacketYellow, 6);
    // The guns turn with him and flash when they fire: some of their navy is beside him.
    int gunNavy = 0;
    for (float dx = -0.7f; dx <= 0.71f; dx += 0.1f) {
        for (float dz = -0.7f; dz <= 0.71f; dz += 0.1f) {
            const Color32 gun = testsupport::PixelAt(*picture, at + Vector3{dx, 0.38f, dz});
            gunNavy += gun.r < 90 && gun.g < 100 && gun.b > 60 ? 1 : 0;
        }
    }
    EXPECT_GE(gunNavy, 3);
    bool barSeen = false;
    for (int raise = 70; raise <= 100 && !barSeen; raise += 2) {
        const Color32 bar = testsupport::PixelAt(*picture, at, static_cast<float>(raise), -20);
        barSeen = bar.g > 150 && bar.r < 130 && bar.b < 150;
    }
    EXPECT_TRUE(barSeen);
}

// A hero the floor holds back (a wall or a barrel ahead of him while the rig scrolls on)
// is kept at the view's bottom edge: there he must still be seen, feet and all.
TEST_F(StartLevelRun, AHeroLeftBehindIsHeldAtTheBottomOfTheViewWhereHeIsSeen) {
    const HeadlessSummary summary = RunHeadless(Options(150));
    ASSERT_TRUE(summary.started);
    Player* hero = Player::Instance();
    ASSERT_NE(hero, nullptr);
    Transform* body = hero->GetTransform();
    body->SetPosition(body->GetPosition() - Vector3{0.0f, 0.0f, 6.0f});
    engine::Engine::Get().Tick();
    const Vector3 screen = Camera::Main()->WorldToScreenPoint(body->GetPosition());
    EXPECT_GT(screen.y, 10.0f);  // pixels from the bottom
    EXPECT_LT(screen.y, 960.0f / 3.0f);
}

}  // namespace

namespace {

TEST_F(StartLevelRun, ALevelTheChapterDoesNotHaveIsRefusedWithALogLineAndTheMenuStays) {
    LogCapture log;
    HeadlessOptions options = Options(200);
    options.startLevel = 99;
    const HeadlessSummary summary = RunHeadless(options);
    ASSERT_TRUE(summary.started);
    EXPECT_EQ(summary.gameState, "PrepareGame");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "--start-level 99"));
    EXPECT_EQ(GameCtrl::StrengthValue(), 20);
}

TEST(StartLevelOption, TakesALevelNumberFromOne) {
    std::string error;
    const auto parsed = ParseHeadlessOptions({"--start-level", "3"}, error);
    ASSERT_TRUE(parsed.has_value()) << error;
    EXPECT_EQ(parsed->startLevel, 3);
    for (const char* bad : {"0", "-1", "two", ""}) {
        EXPECT_FALSE(ParseHeadlessOptions({"--start-level", bad}, error).has_value()) << bad;
        EXPECT_EQ(error, "--start-level takes a level number from 1");
    }
    EXPECT_FALSE(ParseHeadlessOptions({"--start-level"}, error).has_value());
}

}  // namespace
