// What a player sees: the ad in front of the game scene, with the clip's picture, the
// count-down strip and the close button, checked at known pixels.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/ContentPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Screenshot.h"
#include "platform/ads/AdFront.h"
#include "platform/ads/HouseAdSdk.h"
#include "services/MediationSDK.h"
#include "services/RewardVideoMonoObject.h"
#include "services/SDKManager.h"
#include "services/ServicesInstall.h"
#include "tests/support/GameSession.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

bool Near(engine::Color32 pixel, int r, int g, int b, int tolerance = 40) {
    return std::abs(pixel.r - r) <= tolerance && std::abs(pixel.g - g) <= tolerance &&
           std::abs(pixel.b - b) <= tolerance;
}

}  // namespace

TEST(AdInFrontScreenshotTest, TheAdCoversTheGameWithItsClipCountDownAndCloseButton) {
    testsupport::GameSession session(kWidth, kHeight);
    ASSERT_TRUE(session.LoadGameScene());
    InstallServices(session.PrefsFolder().string(), LinkOpening::Recording);
    platform::ads::HouseAdSettings settings;
    settings.rewardReadySeconds = 0.01;
    settings.rewardClip =
        engine::ContentPaths::Resolve("Video/reward_ad.ogv").value_or("Video/reward_ad.ogv");
    platform::ads::InstallMediationSdk(std::make_shared<platform::ads::HouseAdSdk>(settings));
    engine::GameObject::Create("SDKManager")->AddComponent<SDKManager>();
    engine::GameObject::Create("MediationSDK")->AddComponent<MediationSDK>();
    for (int i = 0; i < 200 && !SDKManager::Instance().IsRewardAdReady(false, YEVOPoints::ADTrigger::Defalut);
         ++i) {
        engine::Engine::Get().Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    RewardVideoMonoObject::PlayVideo([] {}, YEVOPoints::ADTrigger::Resurrection);
    platform::ads::AdFront* front = platform::ads::AdFront::Active();
    ASSERT_NE(front, nullptr);
    // A second and a half into the clip: its picture shows the 4 and a part-filled band.
    for (int i = 0; i < 90; ++i) {
        ASSERT_TRUE(front->Player().WaitUntilDecodedAhead(std::chrono::seconds(60)));
        platform::ads::StepAdInFront(1.0 / 60.0);
    }
    ASSERT_GT(front->Player().FramesShown(), 30);
    EXPECT_EQ(front->CountdownText(), "Reward in 4 s");

    const engine::Image shot = engine::Screenshot::Capture(kWidth, kHeight);
    ASSERT_EQ(shot.GetWidth(), kWidth);
    (void)engine::PngCodec::Save(shot, std::filesystem::temp_directory_path() / "vk-ad-in-front.png");
    const engine::Rect close = platform::ads::AdFront::CloseButtonRect(kWidth, kHeight);
    const auto pixel = [&](int x, int yFromTop) { return shot.GetPixel(x, kHeight - 1 - yFromTop); };
    // The close button's light disc, top right, and its dark cross at the centre.
    EXPECT_TRUE(Near(pixel(static_cast<int>(close.x + close.width * 0.2f),
                           static_cast<int>(kHeight - close.y - close.height / 2)),
                     242, 242, 242));
    EXPECT_TRUE(Near(pixel(static_cast<int>(close.x + close.width / 2),
                           static_cast<int>(kHeight - close.y - close.height / 2)),
                     25, 25, 38, 60));
    // The clip: its gold band at three quarters down has filled past the left third.
    EXPECT_TRUE(Near(pixel(60, kHeight * 3 / 4 + 10), 242, 182, 49));
    EXPECT_FALSE(Near(pixel(kWidth - 20, kHeight * 3 / 4 + 10), 242, 182, 49));
    // The 4's vertical bar on the left of the digit (block digits in cream).
    EXPECT_TRUE(
        Near(pixel(kWidth / 2 - kWidth / 6 + 8, kHeight / 3 - kWidth / 3 + kWidth / 6), 255, 244, 214));
    // The count-down strip darkens the clip's top; somewhere on it the white text.
    bool sawText = false;
    for (int x = 10; x < kWidth / 2 && !sawText; ++x) {
        for (int y = 10; y < 70 && !sawText; ++y) sawText = Near(pixel(x, y), 255, 255, 255, 20);
    }
    EXPECT_TRUE(sawText);
    platform::ads::InstallMediationSdk(nullptr);
}
