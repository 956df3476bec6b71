// A fresh world with the services installed over a house-ad back end with short waits,
// the SDK manager and the mediation wrapper placed, and the runners' frame: the ad in
// front is stepped instead of the game while it is open.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/ContentPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/Analytics.h"
#include "platform/ads/AdFront.h"
#include "platform/ads/HouseAdSdk.h"
#include "services/MediationSDK.h"
#include "services/SDKManager.h"
#include "services/ServicesInstall.h"
#include "tests/services_support/HostFixture.h"

namespace ads_testing {

inline platform::ads::HouseAdSettings QuickSettings() {
    platform::ads::HouseAdSettings settings;
    settings.rewardReadySeconds = 0.05;
    settings.interstitialReadySeconds = 0.02;
    settings.bannerLoadSeconds = 0.02;
    settings.rewardClip =
        engine::ContentPaths::Resolve("Video/reward_ad.ogv").value_or("Video/reward_ad.ogv");
    return settings;
}

class AdsTest : public services_testing::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        InstallServices(m_folder.String(), LinkOpening::Recording);
    }
    void TearDown() override {
        platform::ads::InstallMediationSdk(nullptr);
        m_sdk.reset();
        Analytics::InstallSink(nullptr);
        HostTest::TearDown();
    }

    // Installs the back end and places both scene components, as the login scene does.
    void Start(platform::ads::HouseAdSettings settings = QuickSettings()) {
        m_sdk = std::make_shared<platform::ads::HouseAdSdk>(std::move(settings));
        platform::ads::InstallMediationSdk(m_sdk);
        engine::GameObject::Create("SDKManager")->AddComponent<SDKManager>();
        m_wrapper = engine::GameObject::Create("MediationSDK")->AddComponent<MediationSDK>();
        Frame();
    }

    // One frame of a runner.
    static void Frame() {
        if (!platform::ads::StepAdInFront(1.0 / 60.0)) engine::Engine::Get().Tick();
    }
    // Frames (with a little real time for the SDK's thread) until `done`, at most 30 s: a
    // sanitized build on a loaded machine is slow, and a pass returns as soon as it is done.
    static bool FramesUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Real time for the SDK's thread to deliver, with frames so Loom runs what it queued.
    static void Settle(int milliseconds = 60) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (std::chrono::steady_clock::now() < until) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    static void TapClose() {
        platform::ads::AdFront* front = platform::ads::AdFront::Active();
        ASSERT_NE(front, nullptr);
        const engine::Rect close = platform::ads::AdFront::CloseButtonRect(540, 960);
        EXPECT_TRUE(front->Tap({close.x + close.width / 2, close.y + close.height / 2}, 540, 960));
    }
    static void StepFrontUntilRewarded() {
        platform::ads::AdFront* front = platform::ads::AdFront::Active();
        ASSERT_NE(front, nullptr);
        for (int i = 0; i < 60 * 6 && !front->IsRewardEarned(); ++i) Frame();
        EXPECT_TRUE(front->IsRewardEarned());
    }
    bool WaitForVideo() {
        return FramesUntil(
            [] { return SDKManager::Instance().IsRewardAdReady(false, YEVOPoints::ADTrigger::Defalut); });
    }

    std::shared_ptr<platform::ads::HouseAdSdk> m_sdk;
    MediationSDK* m_wrapper = nullptr;
};

}  // namespace ads_testing
