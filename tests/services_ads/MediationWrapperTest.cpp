// The mediation wrapper's start, its guards and its banner and interstitial handling.
#include "promo/util/Loom.h"
#include "services/VostrandAdManager.h"
#include "tests/services_ads/AdsFixture.h"

namespace {

// The tests compare two records, the back end's call list and the captured log. Start() must run
// first: m_sdk is empty until then, and CountCalls reads through it.
class MediationWrapperTest : public ads_testing::AdsTest {
protected:
    size_t CountCalls(std::string_view call) const {
        // Kept in a local so that begin and end belong to the same vector. The match is on the
        // whole text, arguments included.
        const auto calls = m_sdk->Calls();
        return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
    }
};

}  // namespace

TEST_F(MediationWrapperTest, WakeUpStartsTheSdkOnceThenLoadsAnInterstitialATenthOfASecondLater) {
    Start();
    // Start() has already run one frame, so the whole opening sequence is expected here, in this
    // order and with no interstitial load yet.
    EXPECT_EQ(m_sdk->Calls(), (std::vector<std::string>{"SetClientSideCallbacks(true)", "GetAdvertiserId()",
                                                        "ValidateIntegration()", "SetEvents()",
                                                        "Init(c3a81d06)", "LoadBanner(Standard, Bottom)"}));
    EXPECT_TRUE(m_log.Contains("umbrix-script: MyAppStart Start called"));
    EXPECT_TRUE(m_log.Contains("umbrix-script: advertiser id present: true"));
    EXPECT_FALSE(m_log.Contains("house-ads-desktop")) << "the advertiser id is never logged";
    ASSERT_TRUE(Loom::Instance);
    // With the frame inside Start() this makes five frames without a load, and the next four make
    // nine. A tenth of a second at 60 frames a second is six frames, which falls between.
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(CountCalls("LoadInterstitial()"), 0u);
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(CountCalls("LoadInterstitial()"), 1u);
    EXPECT_TRUE(m_wrapper->isLoadingInter);
    ASSERT_TRUE(FramesUntil([&] { return !m_wrapper->isLoadingInter; }));
    EXPECT_TRUE(m_log.Contains("InterstitialAdReadyEvent"));
    EXPECT_TRUE(SDKManager::Instance().IsInterstitialAdReady(false, YEVOPoints::ADTrigger::Defalut));
}

TEST_F(MediationWrapperTest, ASecondWrapperDestroysItselfWithoutStartingTheSdkAgain) {
    Start();
    engine::GameObject::Create("Later")->AddComponent<MediationSDK>();
    Frame();
    EXPECT_EQ(engine::GameObject::Find("Later"), nullptr);
    EXPECT_EQ(MediationSDK::Instance.Get(), m_wrapper);
    EXPECT_EQ(CountCalls("Init(c3a81d06)"), 1u);
}

TEST_F(MediationWrapperTest, LoadingAnInterstitialWhileOneLoadsOrIsReadyDoesNothing) {
    Start();
    m_wrapper->LoadInterstitial();
    m_wrapper->LoadInterstitial();
    EXPECT_EQ(CountCalls("LoadInterstitial()"), 1u);
    // Waiting for the flag to drop as well leaves readiness as the only reason for the next call
    // to be refused.
    ASSERT_TRUE(FramesUntil([&] { return m_wrapper->IsReadyInterstitial() && !m_wrapper->isLoadingInter; }));
    m_wrapper->LoadInterstitial();
    EXPECT_EQ(CountCalls("LoadInterstitial()"), 1u);
}

TEST_F(MediationWrapperTest, AnInactiveWrapperNeitherStartsNorAsksTheSdk) {
    // Must be set before Start(), whose frame is where a wrapper would otherwise start the SDK.
    MediationSDK::isActive = false;
    Start();
    Settle(100);
    EXPECT_FALSE(m_wrapper->IsReadyVideo());
    EXPECT_FALSE(m_wrapper->IsReadyInterstitial());
    m_wrapper->ShowVideo();
    m_wrapper->LoadInterstitial();
    m_wrapper->ShowInterstitial();
    EXPECT_EQ(m_sdk->Calls(), std::vector<std::string>{});
}

TEST_F(MediationWrapperTest, TheBannerLoadsButIsDrawnOnlyWhenTheSettingsAsk) {
    for (const bool draw : {false, true}) {
        SCOPED_TRACE(draw);
        auto settings = ads_testing::QuickSettings();
        settings.drawBanner = draw;
        int loaded = 0;
        Start(settings);
        // Registering after Start() is in time, because queued SDK events run only inside later
        // frames.
        VostrandAdManager::SetLoadBannerAdListener([&] { ++loaded; }, nullptr);
        ASSERT_TRUE(FramesUntil([&] { return loaded > 0; }));
        EXPECT_TRUE(m_sdk->IsBannerLoaded());
        EXPECT_EQ(m_sdk->IsBannerDrawn(), draw);
        EXPECT_TRUE(m_log.Contains("umbrix-script: I got BannerAdLoadedEvent"));
        // Each pass needs an empty world: a wrapper left from the first pass would make the second
        // one destroy itself. The listener also refers to this pass's own counter.
        platform::ads::InstallMediationSdk(nullptr);
        engine::Engine::Get().Reset();
    }
}

TEST_F(MediationWrapperTest, EventsQueuedForAGoneWrapperAreSkipped) {
    Start();
    engine::Object::Destroy(m_wrapper->GetGameObject());
    Frame();
    ASSERT_EQ(MediationSDK::Instance.Get(), nullptr);
    // Cleared only once the wrapper is gone, so a banner line found later could come only from an
    // event run without it.
    m_log.Clear();
    Settle(150);  // the banner and video availability still arrive from the SDK's thread
    EXPECT_FALSE(m_log.Contains("BannerAdLoadedEvent"));
}

TEST_F(MediationWrapperTest, ShutdownJoinsTheSdkThreadAndNothingArrivesAfterIt) {
    Start();
    // The fixture still holds the back end through m_sdk, so it can be questioned after the
    // shutdown.
    platform::ads::ShutdownMediationSdk();
    m_log.Clear();
    Settle(150);
    EXPECT_FALSE(m_log.Contains("BannerAdLoadedEvent"));
    EXPECT_FALSE(m_sdk->IsRewardedVideoAvailable());
}
