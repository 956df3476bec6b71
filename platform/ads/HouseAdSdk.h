// The desktop back end of the mediation SDK: the studio's own house ads, served without
// a network. Like a phone's SDK it reports from a thread of its own: the rewarded video
// becomes available a moment after start and again after each show, the banner loads
// (and is drawn only when the settings ask, so it never covers the game's bottom
// widgets), the interstitial loads and is ready. Showing the rewarded video opens the
// full-window ad (AdFront). With `noFill` nothing ever becomes available.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/MediationSdk.h"

namespace platform::ads {

struct HouseAdSettings {
    bool noFill = false;
    bool drawBanner = false;
    double rewardReadySeconds = 1.0;  // after Init and after each show
    double interstitialReadySeconds = 0.5;
    double bannerLoadSeconds = 0.2;
    double rewardCountdownSeconds = 5.0;
    std::filesystem::path rewardClip;
    std::string advertiserId = "house-ads-desktop";
};

class HouseAdSdk final : public MediationSdk {
public:
    explicit HouseAdSdk(HouseAdSettings settings);
    ~HouseAdSdk() override;

    void SetClientSideCallbacks(bool enabled) override;
    void SetEvents(MediationEvents events) override;
    [[nodiscard]] std::string GetAdvertiserId() override;
    void ValidateIntegration() override;
    void Init(const std::string& appKey) override;
    [[nodiscard]] bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo() override;
    void LoadInterstitial() override;
    [[nodiscard]] bool IsInterstitialReady() override;
    void ShowInterstitial() override;
    void LoadBanner(BannerSize size, BannerPosition position) override;
    void DisplayBanner() override;
    void DestroyBanner() override;
    void OnApplicationPause(bool paused) override;
    void Shutdown() override;

    // What the game asked of the SDK, in order ("Init(key)", "ShowRewardedVideo()", ...).
    [[nodiscard]] std::vector<std::string> Calls() const;
    [[nodiscard]] bool IsBannerLoaded() const { return m_bannerLoaded.load(); }
    [[nodiscard]] bool IsBannerDrawn() const;
    [[nodiscard]] std::thread::id ThreadId() const;
    // Waits until the SDK's thread has delivered everything already due. A seeded headless
    // run calls it before every frame (with no delays set), so which frame hears an event
    // never depends on the thread's timing.
    void WaitUntilIdle();

private:
    using SteadyTime = std::chrono::steady_clock::time_point;
    struct Pending {
        SteadyTime due;
        std::function<void()> run;
    };

    void Record(std::string call);
    void Schedule(double delaySeconds, std::function<void()> run);
    template <typename Handler, typename... Args>
    void Deliver(Handler MediationEvents::*event, const Args&... args);
    void ScheduleRewardAvailable();
    void Run();

    HouseAdSettings m_settings;
    std::atomic<bool> m_rewardAvailable{false};
    std::atomic<bool> m_interstitialReady{false};
    std::atomic<bool> m_bannerLoaded{false};
    int m_bannerOverlay = -1;  // main thread

    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    bool m_running = false;  // the thread is delivering something outside the lock
    MediationEvents m_events;
    bool m_clientCallbacks = false;
    std::vector<std::string> m_calls;
    std::vector<Pending> m_pending;  // in due order, equal times in scheduling order
    bool m_quit = false;
    std::thread m_thread;
};

}  // namespace platform::ads
