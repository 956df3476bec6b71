// The native promotion video: its list from cloud values, verified downloads, installed
// and badly named packages left out, the store link, and the pacing of its asks.
#include <gtest/gtest.h>

#include "promo/native/NativeVideoController.h"
#include "promo/native/NativeVideoManager.h"
#include "promo/util/CloudHelper.h"
#include "tests/promo_features/VideoFixture.h"

using namespace promo_testing;
using Orbivo::CloudHelper;
using Orbivo::NativeVideoManager;
using Orbivo::VideoCloudAttributeMessage;
namespace fs = std::filesystem;

namespace {

// Tests the native video from its cloud values to the opened store link. SwitchOn sets the values,
// the first call to Message() reads them and starts the downloads, and a controller made from the
// prefab is then asked whether a page may show a video. Tests wait until downloads are idle before
// they count fetches or ask for a page, since the files arrive on worker threads. Values must be
// set before Message() is first called.
constexpr const char* kTemplate =
    "https://play.google.com/store/apps/details?id=&referrer=utm_source%3D&utm_medium=native";

class NativeVideoTest : public VideoTest {
public:
    // The lists are joined by ';' and matched by position: the first address, package and title
    // describe one video. Each address carries the MD5 of its content after '&', against which the
    // download is verified.
    void SwitchOn(const std::string& packages, int page = 2, int interval = 0) {
        Cloud(CloudHelper::PROMOTE_GAME_YSAD_ENABLE, "1");
        Cloud(CloudHelper::PROMOTE_GAME_YSAD_VIDEO_COORD, std::to_string(page));
        Cloud(CloudHelper::PROMOTE_GAME_YSAD_SHOW_INTERVAL, std::to_string(interval));
        Cloud(CloudHelper::PROMOTE_GAME_YSAD_VIDEO_URL, m_server.Url("/video/card") + "&" + Md5Of(m_card) +
                                                            ";" + m_server.Url("/video/other") + "&" +
                                                            Md5Of(m_other));
        Cloud(CloudHelper::PROMOTE_GAME_YSAD_PACKAGE, packages);
        Cloud(CloudHelper::PROMOTE_GAME_YSAD_TEXT_TITLE, "Card;Other");
        Cloud(CloudHelper::PROMOTE_GAME_YSAD_PKG_URL_FORMAT, kTemplate);
        // The space and the '&' are there to test escaping; unescaped, the '&' would add a
        // parameter of its own to the link.
        Cloud(CloudHelper::PROMOTE_GAME_YSAD_PKG_URL_CHANNEL, "volley knight&x=1");
    }
    Orbivo::NativeVideoController* Controller() {
        engine::GameObject* prototype = engine::Resources::LoadTemplate("Prefabs/Promo/NativeVideo");
        // Gives null when the template is missing, so the first test asserts on the result before
        // using it.
        if (prototype == nullptr) return nullptr;
        engine::GameObject* view = engine::Object::Instantiate(prototype);
        // One frame lets the new object start before its component is used.
        Frames(1);
        return view->GetComponent<Orbivo::NativeVideoController>();
    }
    fs::path Native() const { return m_folder / "Videos" / "Native"; }
};

}  // namespace

TEST_F(NativeVideoTest, WithTheSwitchOffNothingIsListedDownloadedOrShown) {
    Orbivo::NativeVideoController* controller = Controller();
    ASSERT_NE(controller, nullptr);
    // -1 is included because it is also the value for no page set; it must not count as a match.
    for (int page = -1; page < 4; ++page) EXPECT_FALSE(controller->ShouldShowNativeVideoPage(page));
    EXPECT_TRUE(NativeVideoManager::Message().Infos.Empty());
    // Waits first, so a download that was started by mistake would have reached the counter.
    ASSERT_TRUE(RunUntil(DownloadsIdle));
    EXPECT_EQ(m_fetches, 0);
}

TEST_F(NativeVideoTest, ListedVideosAreFetchedVerifiedAndShownOnTheirPageWithTheirStoreLink) {
    SwitchOn("com.maker.card;com.maker.other");
    (void)NativeVideoManager::Message();
    // The list is complete only after the downloads, so the count of 2 would be too early before
    // this.
    ASSERT_TRUE(RunUntil(DownloadsIdle));
    ASSERT_EQ(NativeVideoManager::Message().VideoPath.Count(), 2u);
    Orbivo::NativeVideoController* controller = Controller();
    EXPECT_FALSE(controller->ShouldShowNativeVideoPage(1));
    ASSERT_TRUE(controller->ShouldShowNativeVideoPage(2)) << "a fresh view with interval 0 shows at once";
    controller->Play();
    // The counter returns to 0 once the video is really showing, which takes some frames after
    // Play.
    ASSERT_TRUE(RunUntil([controller] { return controller->fromLastShowCount == 0; }));
    EXPECT_TRUE(controller->videoCanvas->GetGameObject()->IsActiveInHierarchy());
    controller->OnClick();
    // The package follows "id=" and the channel follows "utm_source%3D", where "volley knight&x=1"
    // becomes "volley+knight%26x%3D1".
    ASSERT_EQ(m_opener->opened.size(), 1u);
    EXPECT_EQ(m_opener->opened[0],
              "|https://play.google.com/store/apps/"
              "details?id=com.maker.card&referrer=utm_source%3Dvolley+knight%26x%3D1"
              "&utm_medium=native");
    const auto clicks = Clicks();
    // Only the presence of the three ids is checked, not their order or number.
    for (const char* id : {"qj_40001", "qj_40002", "qj_40003"}) {
        EXPECT_NE(std::find(clicks.begin(), clicks.end(), id), clicks.end()) << id;
    }
}

TEST_F(NativeVideoTest, WithoutAPageNoPageShowsIt) {
    SwitchOn("com.maker.card;com.maker.other");
    Cloud(CloudHelper::PROMOTE_GAME_YSAD_VIDEO_COORD, "");
    // Empty text gives -1, which no page from 0 up can equal, so the video stays away even with
    // its files ready.
    ASSERT_EQ(NativeVideoManager::Message().ShouldShowPageId, -1);
    ASSERT_TRUE(RunUntil(DownloadsIdle));
    Orbivo::NativeVideoController* controller = Controller();
    for (int page = 0; page < 4; ++page) EXPECT_FALSE(controller->ShouldShowNativeVideoPage(page));
}

TEST_F(NativeVideoTest, AnInstalledAppsVideoIsNeitherFetchedNorKeptAndABadPackageIsSkipped) {
    // Marks the first app as installed before the list is read, as its video is then left out.
    platform::Packages::AddForTest({"com.maker.card", 0});
    // A copy from an earlier run; reading the list must remove it, not just ignore it.
    Write(Native() / (Md5Of(m_card) + ".mp4"), m_card);
    // The quote and the space make the second name invalid. With the first app installed, both
    // entries drop out and nothing is fetched.
    SwitchOn("com.maker.card;com.maker.other\" onclick=x");
    (void)NativeVideoManager::Message();
    ASSERT_TRUE(RunUntil(DownloadsIdle));
    EXPECT_FALSE(fs::exists(Native() / (Md5Of(m_card) + ".mp4")));
    EXPECT_TRUE(NativeVideoManager::Message().Infos.Empty());
    EXPECT_EQ(m_fetches, 0);
}

TEST_F(NativeVideoTest, TheStoreLinkPutsThePackageAndTheEscapedChannelAfterTheirMarkers) {
    SwitchOn("com.maker.card;com.maker.other");
    VideoCloudAttributeMessage& message = NativeVideoManager::Message();
    // Sets the fields directly to test the joining alone, apart from how cloud values are read.
    message._linkWithoutPackage = "details?id=&referrer=utm_source%3D";
    message._chanel = "ch 1";
    EXPECT_EQ(message.JumpLink("com.maker.card"), "details?id=com.maker.card&referrer=utm_source%3Dch+1");
    // In turn: empty, a single part, an empty part, a part starting with a digit, a slash, an
    // ampersand and a leading dot.
    for (const char* bad :
         {"", "com", "com..maker", "1com.maker", "com.maker/evil", "com.maker&x=1", ".com.maker"}) {
        EXPECT_FALSE(VideoCloudAttributeMessage::IsDottedPackage(bad)) << bad;
        // A refused name gives an empty link and not one with the name left out.
        EXPECT_EQ(message.JumpLink(bad), "") << bad;
    }
    // Digits and underscores are fine after a part's first letter.
    EXPECT_TRUE(VideoCloudAttributeMessage::IsDottedPackage("com.maker_2.card"));
}

TEST_F(NativeVideoTest, WithAnIntervalOfTwoTheThirdAskAfterAShowShowsAgain) {
    SwitchOn("com.maker.card;com.maker.other", 2, 2);
    (void)NativeVideoManager::Message();
    ASSERT_TRUE(RunUntil(DownloadsIdle));
    Orbivo::NativeVideoController* controller = Controller();
    // Above the interval of 2, so the first ask passes without earlier refusals.
    controller->fromLastShowCount = 3;
    ASSERT_TRUE(controller->ShouldShowNativeVideoPage(2));
    controller->Play();
    ASSERT_TRUE(RunUntil([controller] { return controller->fromLastShowCount == 0; }));
    controller->StopPlay();
    // Play has set the counter to 0. With interval 2 the first and second asks are refused and the
    // third passes, so the order of these three lines matters: each ask moves the count.
    EXPECT_FALSE(controller->ShouldShowNativeVideoPage(2));
    EXPECT_FALSE(controller->ShouldShowNativeVideoPage(2));
    EXPECT_TRUE(controller->ShouldShowNativeVideoPage(2));
}

TEST_F(NativeVideoTest, ADamagedCachedVideoIsDroppedAndDeletedWhenChosen) {
    SwitchOn("com.maker.card;com.maker.other");
    (void)NativeVideoManager::Message();
    ASSERT_TRUE(RunUntil(DownloadsIdle));
    const fs::path file = Native() / (Md5Of(m_card) + ".mp4");
    ASSERT_TRUE(fs::exists(file));
    // Keeps the name but changes the content, so the MD5 in the name no longer fits.
    Write(file, "damaged");
    Orbivo::NativeVideoController* controller = Controller();
    // The file is verified again when chosen, not just after its download. This ask is refused
    // even though the other video is intact.
    EXPECT_FALSE(controller->ShouldShowNativeVideoPage(2));
    // Taken out of the list, so a later ask cannot choose it again.
    EXPECT_FALSE(NativeVideoManager::Message().VideoPath.Contains(Md5Of(m_card)));
}
