// The screens' video door over the real house ads: a watched video pays once and a video
// closed early reports that it ended unpaid, so a screen's video button works again; the
// readiness question logs the request for the default trigger.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "screens/ScreenServiceHooks.h"
#include "tests/services_ads/AdsFixture.h"

namespace ads_testing {
namespace {

class ScreenVideoDoorTest : public AdsTest {
protected:
    static bool Sent(const std::string& call) {
        const auto calls = SdkCalls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    void Play(RewardVideoFor what) {
        ScreenServiceHooks::Current().PlayRewardVideo([this] { ++m_paid; }, [this] { ++m_ended; }, what);
    }
    int m_paid = 0;
    int m_ended = 0;
};

TEST_F(ScreenVideoDoorTest, AWatchedVideoPaysOnce) {
    Start();
    ASSERT_TRUE(WaitForVideo());
    platform::HostCallRecorder::Clear();
    ASSERT_TRUE(ScreenServiceHooks::Current().IsRewardVideoReady());
    EXPECT_TRUE(Sent(R"(logAdvReady("Defalut", "reward", 1))"));
    Play(RewardVideoFor::Revive);
    StepFrontUntilRewarded();
    TapClose();
    ASSERT_TRUE(FramesUntil([&] { return m_paid > 0; }));
    Settle();
    EXPECT_EQ(m_paid, 1);
    EXPECT_TRUE(Sent(R"(logAdvRewarded("Resurrection"))"));
}

TEST_F(ScreenVideoDoorTest, AVideoClosedEarlyEndsUnpaid) {
    Start();
    ASSERT_TRUE(WaitForVideo());
    Play(RewardVideoFor::ResultReward);
    for (int i = 0; i < 30; ++i) Frame();
    TapClose();
    ASSERT_TRUE(FramesUntil([&] { return m_ended > 0; }));
    Settle();
    EXPECT_EQ(m_paid, 0);
    EXPECT_EQ(m_ended, 1);
}

TEST_F(ScreenVideoDoorTest, AVideoThatCannotBeShownEndsUnpaidAtOnce) {
    platform::ads::HouseAdSettings settings = QuickSettings();
    settings.noFill = true;
    Start(settings);
    EXPECT_FALSE(ScreenServiceHooks::Current().IsRewardVideoReady());
    Play(RewardVideoFor::Revive);
    EXPECT_EQ(m_ended, 1);
    EXPECT_EQ(m_paid, 0);
    EXPECT_EQ(platform::ads::AdFront::Active(), nullptr);
}

}  // namespace
}  // namespace ads_testing
