// The splash scene at build index 0: it shows a cached, verified picture with its
// count-down, skip and tap, and otherwise hands over to the login scene at once; a
// picture fetched during a launch shows from the next one.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/SceneDocuments.h"
#include "engine/core/SceneManager.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "framework/save/PlayerData.h"
#include "promo/splash/SplashCanvasController.h"
#include "promo/splash/SplashHelper.h"
#include "promo/splash/SplashManager.h"
#include "tests/promo_features/SplashFixture.h"
#include "tests/support/ScreenPixels.h"

using namespace promo_testing;
using Orbivo::SplashDecision;
using Orbivo::SplashManager;

namespace {

// Runs the splash scene frame by frame and watches which scene is active, what the count-down
// reads and what is stored or logged. Cloud values and cached pictures must be in place before
// Launch(), because the choice between showing and handing over is already made when the scene has
// loaded. From then on time passes only through stepped frames, 60 to a second, so the moment of
// the hand-over can be pinned to within a few frames. The overlay form is driven the same way from
// an empty scene.
constexpr int kFramesPerSecond = 60;

class SplashSceneTest : public SplashTest {
protected:
    void SetUp() override {
        SplashTest::SetUp();
        engine::RenderPipeline::Install();
        ASSERT_TRUE(engine::SceneDocuments::Install());
        // The login scene itself is not under test here.
        engine::SceneManager::RegisterScene("Login", [](engine::Scene&) {});
    }
    void TearDown() override {
        engine::SceneDocuments::Install();
        SplashTest::TearDown();
    }
    static std::string Active() { return engine::SceneManager::GetActiveScene().GetName(); }
    // Looked up afresh on each call, so no pointer to the manager is kept across a scene change.
    static SplashManager* Manager() { return engine::Object::FindObjectOfType<SplashManager>(); }
    // Usable only while the splash scene is active, as the manager found is not checked for null.
    static std::string Countdown() { return Manager()->countdownText->GetText(); }
    // Gives null both when the path names no object and when the object has no button.
    static engine::Button* ButtonNamed(const char* path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        return object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
    }
    void Launch() {
        engine::SceneManager::LoadScene(0);
        ASSERT_EQ(Active(), "Splash");
    }
};

}  // namespace

TEST_F(SplashSceneTest, TheSplashSceneIsFirstInTheBuildAndTheLoginSceneSecond) {
    ASSERT_GE(engine::SceneManager::SceneCountInBuildSettings(), 3);
    EXPECT_EQ(engine::SceneManager::BuildIndexOf("Splash"), 0);
    EXPECT_EQ(engine::SceneManager::BuildIndexOf("Login"), 1);
    EXPECT_EQ(engine::SceneManager::BuildIndexOf("Game"), 2);
}

TEST_F(SplashSceneTest, WithTheShippedDefaultsTheLoginSceneFollowsAtTheFirstFrame) {
    Launch();
    EXPECT_FALSE(Manager()->IsShowing());
    Frames(1);
    EXPECT_EQ(Active(), "Login");
    // A launch without a splash must leave no trace in the click log either.
    EXPECT_TRUE(Clicks().empty());
    for (const auto& record : m_log.Records())
        EXPECT_NE(record.level, engine::LogLevel::Error) << record.message;
}

TEST_F(SplashSceneTest, TheCountDownReadsEightToOneAndTheLoginSceneTakesOverWhenZeroShows) {
    SwitchOn();
    CachePictures();
    Launch();
    ASSERT_TRUE(Manager()->IsShowing());
    Frames(1);
    EXPECT_EQ(Countdown(), "8");
    EXPECT_EQ(Manager()->sponsoredText->GetText(), "Volley Knight Family");
    // The show is counted once it is on screen, not at its end, so a player who quits during the
    // count-down has still used one of the day's shows.
    EXPECT_EQ(PlayerData::GetInt(SplashDecision::SplashShowTimesKey, 0), 1);
    // The clock stands at 12:00 UTC, and the stored text is local time, an hour later.
    EXPECT_EQ(PlayerData::GetString(SplashDecision::SplashLastShowTimeKey), "03/10/2027 13:00:00");
    for (int second = 7; second >= 1; --second) {
        Frames(kFramesPerSecond);
        // Stops the test before Countdown() would look for a manager that is gone with its scene.
        ASSERT_EQ(Active(), "Splash");
        EXPECT_EQ(Countdown(), std::to_string(second));
    }
    // Frame 1 read 8, and seven rounds of 60 frames led to 1 at frame 421. One more second brings
    // 0 and the hand-over, with two frames to spare.
    Frames(kFramesPerSecond + 2);
    EXPECT_EQ(Active(), "Login");
    const auto clicks = Clicks();
    EXPECT_NE(std::find(clicks.begin(), clicks.end(), "qj_30002"), clicks.end());
}

TEST_F(SplashSceneTest, AStayTimeOfOneShowsOneThenZeroASecondLater) {
    SwitchOn();
    CachePictures();
    Cloud(Cloud_::PROMOTE_GAME_SPLASH_SHOWTIME, "1");
    Launch();
    Frames(1);
    EXPECT_EQ(Countdown(), "1");
    // This reaches frame 59, just short of a full second, so the 1 must still stand. The three
    // frames after it reach 62, which brackets the change closely.
    Frames(kFramesPerSecond - 2);
    EXPECT_EQ(Countdown(), "1");
    // "0" shows a second after "1", and the login scene takes over at that frame's end.
    Frames(3);
    EXPECT_EQ(Active(), "Login");
}

TEST_F(SplashSceneTest, TheSkipButtonLogsAndEndsTheSplash) {
    SwitchOn();
    CachePictures();
    Launch();
    Frames(3);
    ASSERT_NE(ButtonNamed("Canvas/SkipButton"), nullptr);
    ButtonNamed("Canvas/SkipButton")->Press();
    Frames(2);
    EXPECT_EQ(Active(), "Login");
    EXPECT_EQ(ClickRecord("qj_30004").at("game_label_s"), "L7");
}

TEST_F(SplashSceneTest, APictureTapOpensTheLinkInTheStoreAppAndLogsTheResult) {
    SwitchOn();
    CachePictures();
    // With the store app present the link goes to that app by package name, which the opener
    // records before the bar, and the click is logged with "1".
    m_opener->storeInstalled = true;
    Launch();
    Frames(3);
    ButtonNamed("Canvas/SplashImage")->Press();
    ASSERT_EQ(m_opener->opened.size(), 1u);
    EXPECT_EQ(m_opener->opened[0],
              "com.android.vending|https://play.google.com/store/apps/details?id=com.vostrand.othergame");
    EXPECT_EQ(ClickRecord("qj_30003").at("if_gpstore_s"), "1");
    Frames(2);
    EXPECT_EQ(Active(), "Login");
}

TEST_F(SplashSceneTest, APictureTapWithoutALinkLeavesTheSplashUp) {
    SwitchOn();
    CachePictures();
    // Has to come after SwitchOn(), which sets a link of its own.
    Cloud(Cloud_::PROMOTE_GAME_SPLASH_PKG_URL, "");
    Launch();
    Frames(3);
    ButtonNamed("Canvas/SplashImage")->Press();
    Frames(2);
    EXPECT_EQ(Active(), "Splash");
    EXPECT_TRUE(m_opener->opened.empty());
}

TEST_F(SplashSceneTest, APictureFetchedDuringOneLaunchShowsFromTheNext) {
    SwitchOn();
    Launch();
    EXPECT_FALSE(Manager()->IsShowing());
    // Both conditions are needed: the login scene does not wait for the picture, and the download
    // carries on across the scene change.
    ASSERT_TRUE(RunUntil([] { return DownloadsIdle() && Active() == "Login"; }));
    EXPECT_EQ(m_pictureFetches.load(), 1);

    // The next launch: a new world over the same folder.
    engine::Engine::Get().Reset();
    InstallHost();
    // The cloud values and the scene registrations are set up again for the new world. The picture
    // is deliberately not cached here, so it can only come from the first launch.
    SwitchOn();
    ASSERT_TRUE(engine::SceneDocuments::Install());
    engine::SceneManager::RegisterScene("Login", [](engine::Scene&) {});
    Launch();
    EXPECT_TRUE(Manager()->IsShowing());
    // Still 1: the second launch used the file on disk without asking the server again.
    EXPECT_EQ(m_pictureFetches.load(), 1);
}

TEST_F(SplashSceneTest, TheSplashShowsItsPictureButtonAndCountDown) {
    // Set before the launch, because the screen size selects which picture value is read.
    engine::Screen::SetResolution(540, 960);
    SwitchOn();
    // The narrow screen's picture key.
    Cloud(Cloud_::PROMOTE_GAME_SPLASH_PIC_URL_540_960, m_server.Url("/splash.png") + "&" + Md5Of(m_picture));
    CachePictures();
    Launch();
    Frames(2);
    const std::filesystem::path file = "screenshots/promo_splash.png";
    ASSERT_TRUE(engine::Screenshot::Save(file));
    const auto shot = engine::PngCodec::Load(file);
    ASSERT_TRUE(shot.has_value());
    // Rows from the bottom: upper half red, lower half blue, the button's gold 180 design
    // units (90 pixels) above the bottom.
    EXPECT_TRUE(testsupport::Near(shot->GetPixel(270, 700), {200, 40, 60, 255}, 12));
    EXPECT_TRUE(testsupport::Near(shot->GetPixel(100, 300), {30, 90, 200, 255}, 12));
    EXPECT_TRUE(testsupport::Near(shot->GetPixel(270, 94), {250, 220, 60, 255}, 12));
    // The skip button's dark square at the top right holds a light digit.
    int light = 0;
    // A pixel counts as light only with both red and blue above 200. The picture's red half (200,
    // 40, 60) fails on both, so only the digit can add up. More than 20 of the 3300 pixels is
    // enough to prove that it is drawn.
    for (int y = 860; y < 920; ++y) {
        for (int x = 455; x < 510; ++x)
            light += shot->GetPixel(x, y).r > 200 && shot->GetPixel(x, y).b > 200 ? 1 : 0;
    }
    EXPECT_GT(light, 20);
}

TEST_F(SplashSceneTest, TheOverlayShowsOnceAProcessAndCountsItsShow) {
    SwitchOn();
    CachePictures();
    engine::SceneManager::RegisterScene("Overlay", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Overlay");
    // Comes before Show(), as this call also settles the stay time, 8 seconds here.
    ASSERT_TRUE(Orbivo::SplashHelper::ShouldShowSplash());
    Orbivo::SplashCanvasController::Show();
    Frames(1);
    engine::GameObject* overlay = Orbivo::SplashCanvasController::instance.Get().Get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->IsActiveInHierarchy());
    EXPECT_EQ(PlayerData::GetInt(SplashDecision::SplashShowTimesKey, 0), 1);
    // Eight seconds are 480 frames; the four extra leave room for the object to be destroyed.
    Frames(8 * kFramesPerSecond + 4);
    EXPECT_EQ(Orbivo::SplashCanvasController::instance.Get().Get(), nullptr) << "destroyed at the end";
    // Shows are limited per process, so a second call creates nothing even though the first
    // overlay is gone.
    Orbivo::SplashCanvasController::Show();
    EXPECT_EQ(Orbivo::SplashCanvasController::instance.Get().Get(), nullptr);
}
