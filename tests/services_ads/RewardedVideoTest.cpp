// The rewarded video from a screen's request to its callback over the real house-ad back
// end: readiness, the ad in front of a game that stands still, the reward paid once on
// the main thread, the logs and tokens in order, and the ways a show goes without reward.
#include <thread>

#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "services/AdjustPoint.h"
#include "services/RewardVideoMonoObject.h"
#include "services/VideoCallBack.h"
#include "tests/services_ads/AdsFixture.h"

using Trigger = YEVOPoints::ADTrigger;

namespace {

// Hears the application's pause and resume as any game component does.
class PauseProbe final : public engine::Behaviour {
public:
    // One entry per notification, in order of arrival, so a repeated pause or resume would show as
    // an extra element.
    std::vector<bool> heard;

protected:
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

// A typical test starts the services, waits for a video, opens it, steps or closes the ad, then
// runs game frames so that the queued SDK events reach the callback and the logs.
class RewardedVideoTest : public ads_testing::AdsTest {
protected:
    // The reward logs and tokens the bridge sent, in order.
    static std::vector<std::string> RewardRoad() {
        std::vector<std::string> road;
        // Other host calls are left out by prefix; what remains keeps its order, so tests can
        // compare the whole list. Tests clear the recorder first to cut off earlier calls.
        for (const std::string& call : SdkCalls()) {
            if (call.starts_with("logAdv") || call.starts_with("logByAdjust")) road.push_back(call);
        }
        return road;
    }
    // Builds the recorded form of a token: abc becomes logByAdjust("abc").
    static std::string Adjust(std::string_view token) {
        return "logByAdjust(\"" + std::string(token) + "\")";
    }

    int m_paid = 0;
    std::thread::id m_paidOn;
    // Counts the runs instead of setting a flag, so a double payment is seen, and notes the thread
    // that paid. The callback holds a bare this, so it must not outlive the test.
    std::function<void()> Pay() {
        return [this] {
            ++m_paid;
            m_paidOn = std::this_thread::get_id();
        };
    }
};

}  // namespace

TEST_F(RewardedVideoTest, TheVideoIsNotReadyAtStartAndReadyAMomentLater) {
    Start();
    // Only one frame has run since the back end started, while QuickSettings asks for 0.05 s
    // before a video is ready.
    EXPECT_FALSE(SDKManager::Instance().IsRewardAdReady(false, Trigger::Defalut));
    EXPECT_TRUE(WaitForVideo());
}

TEST_F(RewardedVideoTest, AWatchedVideoPaysOnceOnTheMainThreadWhileTheGameStandsStill) {
    Start();
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<PauseProbe>();
    ASSERT_TRUE(WaitForVideo());
    platform::HostCallRecorder::Clear();
    // This query accounts for logAdvReady and the two request tokens at the head of the list
    // below; the early-close test does not make it and expects neither.
    ASSERT_TRUE(SDKManager::Instance().IsRewardAdReady(true, Trigger::Resurrection));
    RewardVideoMonoObject::PlayVideo(Pay(), Trigger::Resurrection);
    ASSERT_NE(platform::ads::AdFront::Active(), nullptr);
    EXPECT_EQ(probe->heard, std::vector<bool>{true});

    // While the ad is open, Frame() steps it and skips the engine's tick, so neither the frame
    // count nor the queued events move.
    const int frameBefore = engine::Time::FrameCount();
    StepFrontUntilRewarded();
    Settle();  // the SDK's events arrive, but wait in the queue while the ad is in front
    EXPECT_EQ(engine::Time::FrameCount(), frameBefore);
    EXPECT_EQ(m_paid, 0);
    TapClose();
    EXPECT_EQ(platform::ads::AdFront::Active(), nullptr);
    // No frame runs between the tap and this check, so the resume has to be heard during the close
    // itself.
    EXPECT_EQ(probe->heard, (std::vector<bool>{true, false}));

    ASSERT_TRUE(FramesUntil([&] { return m_paid > 0; }));
    // The wait above ends at the first payment. These further frames give a second one time to
    // appear and let the closing log arrive.
    Settle();
    EXPECT_EQ(m_paid, 1);
    EXPECT_EQ(m_paidOn, std::this_thread::get_id());
    EXPECT_NE(m_paidOn, m_sdk->ThreadId());
    EXPECT_EQ(RewardRoad(), (std::vector<std::string>{
                                R"(logAdvReady("Resurrection", "reward", 1))",
                                Adjust(AdjustPoint::rewardRequst),
                                Adjust(AdjustPoint::rewardRequst_resurrection),
                                R"(logAdvOpen("Resurrection", "reward"))",
                                R"(logAdvContentShow("Resurrection", "reward"))",
                                R"(logAdvRewarded("Resurrection"))",
                                Adjust(AdjustPoint::rewardFinish),
                                Adjust(AdjustPoint::rewardFinish_resurrection),
                                R"(logAdvClose("Resurrection", "reward"))",
                            }));
    // Only the presence of both calls is checked here, not their order; the probe has already
    // checked the order.
    const auto calls = m_sdk->Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "OnApplicationPause(true)"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "OnApplicationPause(false)"), calls.end());
    EXPECT_TRUE(WaitForVideo()) << "the next video becomes available after the show";
}

TEST_F(RewardedVideoTest, ClosingBeforeTheCountDownEndsGivesNoReward) {
    Start();
    ASSERT_TRUE(WaitForVideo());
    platform::HostCallRecorder::Clear();
    RewardVideoMonoObject::PlayVideo(Pay(), Trigger::Score);
    // Sixty steps of 1/60 s bring the clip one second in, too early for the reward.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(platform::ads::AdFront::Active()->CountdownText(), "Reward in 4 s");
    TapClose();
    // Gives a wrongly sent reward time to arrive before the count is checked.
    Settle(150);
    EXPECT_EQ(m_paid, 0);
    EXPECT_EQ(RewardRoad(), (std::vector<std::string>{R"(logAdvOpen("Score", "reward"))",
                                                      R"(logAdvContentShow("Score", "reward"))",
                                                      R"(logAdvClose("Score", "reward"))"}));
    EXPECT_EQ(RewardVideoMonoObject::obj.Get().size(), 1u) << "the carrier waits";
}

TEST_F(RewardedVideoTest, ASecondPlayBeforeTheRewardRunsOnlyTheSecondCallback) {
    Start();
    ASSERT_TRUE(WaitForVideo());
    int first = 0;
    RewardVideoMonoObject::PlayVideo([&] { ++first; }, Trigger::Resurrection);
    TapClose();
    // Closing early left the first request unpaid with its callback still waiting. The back end
    // needs time to offer another video before the second request can open one.
    ASSERT_TRUE(WaitForVideo());
    RewardVideoMonoObject::PlayVideo(Pay(), Trigger::Resurrection);
    StepFrontUntilRewarded();
    TapClose();
    ASSERT_TRUE(FramesUntil([&] { return m_paid > 0; }));
    Settle();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(m_paid, 1);
}

TEST_F(RewardedVideoTest, ARewardWithNoCarrierStillSendsItsLogsAndTokens) {
    Start();
    ASSERT_TRUE(WaitForVideo());
    // Calling the manager directly goes round PlayVideo, so no carrier is created to receive the
    // reward.
    SDKManager::Instance().ShowRewardAd(Trigger::OffLine, false);
    StepFrontUntilRewarded();
    TapClose();
    // No game frame has run since the ad opened, so the show's events are still queued. Clearing
    // now drops logAdvOpen, which was sent at the request, and keeps the five calls the queued
    // events will make.
    platform::HostCallRecorder::Clear();
    ASSERT_TRUE(
        FramesUntil([] { return !RewardRoad().empty() && RewardRoad().back().starts_with("logAdvClose"); }));
    EXPECT_EQ(RewardRoad(), (std::vector<std::string>{
                                R"(logAdvContentShow("OffLine", "reward"))", R"(logAdvRewarded("OffLine"))",
                                Adjust(AdjustPoint::rewardFinish), Adjust(AdjustPoint::rewardFinish_offline),
                                R"(logAdvClose("OffLine", "reward"))"}));
}

TEST_F(RewardedVideoTest, TwoRewardsInOneFrameGiveOneCallback) {
    Start();
    ASSERT_TRUE(WaitForVideo());
    RewardVideoMonoObject::PlayVideo(Pay(), Trigger::Score);
    // The ad is closed unrewarded, and no frame follows, so the two rewards raised by hand are the
    // only ones the carrier can hear.
    TapClose();
    // The carrier object goes only at the frame's end: both raises find it.
    EventManager::Instance().InvokeEvent(EventNames::OnVideoCallBack, VideoCallBack::Reward);
    EventManager::Instance().InvokeEvent(EventNames::OnVideoCallBack, VideoCallBack::Reward);
    // Both raises reach the same carrier, so a count of one means the first has used up the
    // callback.
    EXPECT_EQ(m_paid, 1);
}

TEST_F(RewardedVideoTest, OnlyARewardPays) {
    Start();
    RewardVideoMonoObject::PlayVideo(Pay(), Trigger::Score);  // not ready yet: the carrier waits
    for (VideoCallBack other :
         {VideoCallBack::Start, VideoCallBack::End, VideoCallBack::Fail, VideoCallBack::Close})
        EventManager::Instance().InvokeEvent(EventNames::OnVideoCallBack, other);
    // The events are raised directly and need no frame. The reward that follows still pays, which
    // shows that the other four left the waiting callback in place.
    EXPECT_EQ(m_paid, 0);
    EventManager::Instance().InvokeEvent(EventNames::OnVideoCallBack, VideoCallBack::Reward);
    EXPECT_EQ(m_paid, 1);
}

TEST_F(RewardedVideoTest, NoFillAnswersNotReadyAndShowsNothing) {
    auto settings = ads_testing::QuickSettings();
    settings.noFill = true;
    Start(settings);
    // Longer than the 0.05 s and 0.02 s waits in QuickSettings, so the answers below are not
    // merely early.
    Settle(150);
    EXPECT_FALSE(SDKManager::Instance().IsRewardAdReady(true, Trigger::Resurrection));
    EXPECT_FALSE(SDKManager::Instance().IsInterstitialAdReady(false, Trigger::Defalut));
    // Asked for despite the refusal, to show that PlayVideo itself opens no ad when there is none
    // to show.
    RewardVideoMonoObject::PlayVideo(Pay(), Trigger::Resurrection);
    EXPECT_EQ(platform::ads::AdFront::Active(), nullptr);
    EXPECT_TRUE(
        m_log.Contains("umbrix-script: I got BannerAdLoadFailedEvent, code: 509, description : no fill"));
}

TEST_F(RewardedVideoTest, TheDefaultBackEndIsReadyAboutASecondAfterStart) {
    auto settings = ads_testing::QuickSettings();
    // Puts the default delay back in place of the quick 0.05 s, read from a fresh settings object.
    // The bounds below are fixed numbers and must be changed along with that default.
    settings.rewardReadySeconds = platform::ads::HouseAdSettings{}.rewardReadySeconds;
    Start(settings);
    // The clock starts after Start() has returned, when part of the delay may already be gone; the
    // lower bound of 0.8 s allows for that, and the upper one for slow frames.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(WaitForVideo());
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_GT(waited, 0.8);
    EXPECT_LT(waited, 2.5);
}
