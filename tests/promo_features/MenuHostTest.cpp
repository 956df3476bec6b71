// Where a player finds the promotion features on the main menu: nothing with the shipped
// cloud values; the "Rate" button over the start page and the equipment page's video card once their
// switches are on.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/ContentPaths.h"
#include "engine/core/Object.h"
#include "engine/crypto/Md5.h"
#include "engine/ui/Button.h"
#include "framework/UIManager.h"
#include "platform/ads/MediationSdk.h"
#include "platform/maker/DesktopHost.h"
#include "platform/recommend/DesktopRecommendService.h"
#include "promo/install/PromoMenuHost.h"
#include "promo/rate/FeedbackSettings.h"
#include "promo/rate/RatePanelController.h"
#include "promo/video/VideoCanvasController.h"
#include "promo/video/VideoManager.h"
#include "screens/MainView.h"
#include "services/ServicesInstall.h"
#include "tests/support/GameSession.h"
#include "tests/support/UiDriver.h"

namespace {

// Starts a whole game session up to the main menu and checks which promotion features a player
// meets there under given cloud values. OpenMenu writes those values into the session's preference
// folder before it installs the services, then loads the game scene and waits for the main view,
// so other files a test needs must also be in place before that call. Links are only recorded. The
// mediation SDK is shut down after each test.
class MenuHostTest : public ::testing::Test {
public:
    void TearDown() override { platform::ads::ShutdownMediationSdk(); }

    // The menu up with the maker's services over the session's folder.
    bool OpenMenu(testsupport::GameSession& session, const nlohmann::json& cloud) {
        std::filesystem::create_directories(session.PrefsFolder());
        // The temporary stream closes at the end of this statement, so the file is complete when
        // the services are installed.
        std::ofstream(session.PrefsFolder() / "cloud_attributes.json") << cloud.dump();
        InstallServices(session.PrefsFolder().string(), LinkOpening::Recording);
        // Stops at a scene that fails to load, without waiting for a view that could not come.
        return session.LoadGameScene() && m_ui.WaitForView(UITYPE::MainView, 600);
    }
    static PromoMenuHost* Host() { return engine::Object::FindObjectOfType<PromoMenuHost>(); }

    testsupport::UiDriver m_ui;
};

}  // namespace

TEST(FeedbackEndpoint, TheShippedSupportAddressesAreHttps) {
    // The settings are global, so the reset makes sure that the shipped values are read and not
    // hosts set by an earlier test.
    FeedbackSettings::Reset();
    EXPECT_TRUE(FeedbackSettings::Current().releaseHost.starts_with("https://"));
    EXPECT_TRUE(FeedbackSettings::Current().testHost.starts_with("https://"));
    EXPECT_TRUE(FeedbackSettings::Current().UploadUrl().ends_with("/help_upload/v1"));
    // The length DES needs; with another one the parameters would be sent empty.
    EXPECT_EQ(FeedbackSettings::Current().desKey.size(), 8u);
}

TEST_F(MenuHostTest, WithTheShippedCloudValuesTheMenuShowsNoPromotion) {
    testsupport::GameSession session;
    // Created before the menu opens, so errors logged during start-up are counted as well.
    engine::LogCapture capture;
    ASSERT_TRUE(OpenMenu(session, nlohmann::json::object()));
    testsupport::UiDriver::Frames(5);
    ASSERT_NE(Host(), nullptr);
    // The host itself is present but has made no button, so a switch that is off leaves nothing
    // hidden on the page.
    EXPECT_EQ(Host()->RateButton(), nullptr);
    auto* cards = Orbivo::VideoCanvasController::Instance.Get();
    ASSERT_NE(cards, nullptr);
    // -1 is the controller's value for no card playing.
    EXPECT_EQ(cards->_currentPage, -1);
    EXPECT_EQ(engine::Object::FindObjectOfType<RatePanelController>(), nullptr);
    for (const auto& record : capture.Records())
        EXPECT_NE(record.level, engine::LogLevel::Error) << record.message;
}

TEST_F(MenuHostTest, TheRateButtonOnTheStartPageOpensTheRatingPanel) {
    testsupport::GameSession session;
    ASSERT_TRUE(OpenMenu(session, {{"rate_button_enable", 1}}));
    testsupport::UiDriver::Frames(5);
    engine::GameObject* button = Host()->RateButton();
    ASSERT_NE(button, nullptr);
    auto* view = UIManager::Instance().GetOpenUI<MainView>(UITYPE::MainView);
    // The button hangs under the main view itself, and the view has to be on its start page for
    // the button to be seen there.
    EXPECT_EQ(button->GetTransform()->GetParent(), view->GetTransform());
    EXPECT_EQ(view->currentPage, MainView::kStartPage);
    auto* tap = button->GetComponent<engine::Button>();
    // A button that exists but is covered or disabled would be of no use to a player, so this is
    // checked before the press.
    ASSERT_TRUE(tap->IsInteractableNow());
    tap->Press();
    testsupport::UiDriver::Frames(2);
    EXPECT_NE(engine::Object::FindObjectOfType<RatePanelController>(), nullptr);
}

TEST_F(MenuHostTest, TheEquipmentPagePlaysItsVideoCardWhileTheServiceHasItOn) {
    testsupport::GameSession session;
    const auto clip = engine::ContentPaths::Resolve("Video/promo_card.ogv");
    ASSERT_TRUE(clip.has_value());
    // Binary mode keeps the bytes as they are; a changed line ending would give another MD5.
    std::ifstream in(*clip, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string md5 = engine::Md5::Hex(bytes);
    std::filesystem::create_directories(session.PrefsFolder() / "Videos");
    // Puts the clip where a finished download would lie, under the MD5 that follows '&' in
    // video_url. That address leads to port 1, where no answer is expected, so playing relies on
    // this copy.
    std::ofstream(session.PrefsFolder() / "Videos" / (md5 + ".mp4"), std::ios::binary) << bytes;
    const nlohmann::json answer = {
        {"enable", 1},
        {"info",
         nlohmann::json::array({{{"video_url", "http://127.0.0.1:1/card&" + md5},
                                 {"pkg_url", "https://play.google.com/store/apps/details?id=com.maker.card"},
                                 {"text_title", "Card"},
                                 {"package_name", "com.maker.card"}}})}};
    std::ofstream(session.PrefsFolder() / std::string(platform::DesktopRecommendService::kAnswerFile))
        << answer.dump();
    ASSERT_TRUE(OpenMenu(session, nlohmann::json::object()));
    auto* view = UIManager::Instance().GetOpenUI<MainView>(UITYPE::MainView);
    view->OnTab(MainView::kEquipPage);
    // -9 stands for a missing controller. It equals neither 0 nor -1, so both waits below keep
    // going and cannot pass by mistake.
    const auto page = [] {
        const auto* cards = Orbivo::VideoCanvasController::Instance.Get();
        return cards != nullptr ? cards->_currentPage : -9;
    };
    ASSERT_TRUE(m_ui.WaitUntil([&page] { return page() == 0; }, 120, "the equipment page's cards playing"));
    // Leaving the page must stop the cards, not merely hide them, so the page number has to return
    // to -1.
    view->OnTab(MainView::kStartPage);
    ASSERT_TRUE(m_ui.WaitUntil([&page] { return page() == -1; }, 120, "the cards stopped"));
}
