// The advertising mediation SDK: exactly the calls the game's wrapper makes, and the
// events it takes back. Events come on the SDK's own thread, never the main thread;
// whoever registers handlers hands each event on to the main thread itself.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform::ads {

struct AdError {
    int code = 0;
    std::string description;
};

enum class BannerSize { Standard };
enum class BannerPosition { Top, Bottom };

// Six banner, seven interstitial and eight rewarded-video events; an empty handler is
// not called.
struct MediationEvents {
    std::function<void()> bannerLoaded;
    std::function<void(const AdError&)> bannerLoadFailed;
    std::function<void()> bannerClicked;
    std::function<void()> bannerScreenPresented;
    std::function<void()> bannerScreenDismissed;
    std::function<void()> bannerLeftApplication;

    std::function<void()> interstitialReady;
    std::function<void(const AdError&)> interstitialLoadFailed;
    std::function<void()> interstitialOpened;
    std::function<void()> interstitialShowSucceeded;
    std::function<void(const AdError&)> interstitialShowFailed;
    std::function<void()> interstitialClicked;
    std::function<void()> interstitialClosed;

    std::function<void(bool)> rewardedAvailabilityChanged;
    std::function<void()> rewardedOpened;
    std::function<void()> rewardedStarted;
    std::function<void()> rewardedEnded;
    std::function<void()> rewardedRewarded;
    std::function<void(const AdError&)> rewardedShowFailed;
    std::function<void()> rewardedClicked;
    std::function<void()> rewardedClosed;
};

class MediationSdk {
public:
    virtual ~MediationSdk() = default;

    // Events are delivered through client-side callbacks once this is set.
    virtual void SetClientSideCallbacks(bool enabled) = 0;
    virtual void SetEvents(MediationEvents events) = 0;
    [[nodiscard]] virtual std::string GetAdvertiserId() = 0;
    virtual void ValidateIntegration() = 0;
    virtual void Init(const std::string& appKey) = 0;

    [[nodiscard]] virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo() = 0;

    virtual void LoadInterstitial() = 0;
    [[nodiscard]] virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial() = 0;

    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void DestroyBanner() = 0;

    virtual void OnApplicationPause(bool paused) = 0;

    // Ends the SDK's thread; nothing is delivered after it returns.
    virtual void Shutdown() = 0;
};

// The one SDK of the process, installed by the runners' service installation. Installing
// another (or none) shuts the earlier one down first.
void InstallMediationSdk(std::shared_ptr<MediationSdk> sdk);
// Null when none is installed.
[[nodiscard]] MediationSdk* InstalledMediationSdk();
// Joins the SDK's thread; the runners call it before the engine is torn down.
void ShutdownMediationSdk();

}  // namespace platform::ads
