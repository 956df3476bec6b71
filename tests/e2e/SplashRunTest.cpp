// Whole runs from the splash scene: with the shipped cloud values it hands over to the
// login scene at once and the game reaches its menu; with a cloud file that switches the
// splash on and a loopback server holding the picture, the first launch fetches the
// picture and the second shows it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "app/headless/HeadlessRunner.h"
#include "tests/e2e/HeadlessRunFixture.h"
#include "engine/core/Log.h"
#include "engine/crypto/Md5.h"
#include "engine/render/Image.h"
#include "engine/render/PngCodec.h"
#include "tests/services_support/LoopbackServer.h"

namespace {

class SplashRun : public HeadlessRunTest {};

}  // namespace

TEST_F(SplashRun, TheDefaultSplashDecidesNotToShowAndTheGameOpensOnTheLoginScene) {
    engine::LogCapture capture;
    HeadlessOptions options = Options(3);
    const HeadlessSummary summary = RunHeadless(options);
    EXPECT_TRUE(summary.started);
    EXPECT_EQ(summary.activeScene, "Login");
    EXPECT_EQ(summary.logErrors, 0);
}

TEST_F(SplashRun, ACloudFileSwitchingTheSplashOnShowsItsPictureFromTheSecondLaunch) {
    engine::Image image(54, 96, {40, 120, 220, 255});
    const std::vector<uint8_t> bytes = engine::PngCodec::Encode(image);
    const std::string picture(bytes.begin(), bytes.end());
    services_testing::LoopbackServer server;
    int fetches = 0;
    server.Routes().Get("/splash.png", [&](const httplib::Request&, httplib::Response& res) {
        ++fetches;
        res.set_content(picture, "image/png");
    });
    server.Start();
    std::ofstream(m_prefs / "cloud_attributes.json")
        << R"({"iacD45P": ")" << server.Url("/splash.png") << "&" << engine::Md5::Hex(picture) << R"(",)"
        << R"("tPZ7Kep": ")" << server.Url("/splash.png") << "&" << engine::Md5::Hex(picture) << R"(",)"
        << R"("BGPbFy": 1, "UPYiRXX": 1, "AaBqUlG": 3, "qPeOODE": 0, "MaUZDJ0": "com.vostrand.othergame"})";
    // Installed a month ago.
    const auto installed = std::chrono::system_clock::now() - std::chrono::hours(24 * 30);
    std::ofstream(m_prefs / "first_install_time")
        << std::chrono::duration_cast<std::chrono::milliseconds>(installed.time_since_epoch()).count()
        << "\n";

    engine::LogCapture capture;
    HeadlessSummary first;
    // Long enough for the loopback download to land; the login scene follows at once.
    for (int attempt = 0; attempt < 20 && !std::filesystem::exists(m_prefs / "splash.png"); ++attempt) {
        first = RunHeadless(Options(attempt == 0 ? 60 : 1));
    }
    EXPECT_NE(first.activeScene, "Splash");
    ASSERT_TRUE(std::filesystem::exists(m_prefs / "splash.png"));
    EXPECT_EQ(fetches, 1);

    const HeadlessSummary second = RunHeadless(Options(60));
    EXPECT_EQ(second.activeScene, "Splash") << "the picture shows for three seconds";
    const HeadlessSummary third = RunHeadless(Options(400));
    EXPECT_NE(third.activeScene, "Splash") << "it hands over after its count-down";
    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(first.logErrors + second.logErrors + third.logErrors, 0);
}
