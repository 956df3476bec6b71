// The wrapper around the advertising mediation SDK: a scene component (nothing creates
// it; it survives scene loads and a second copy destroys itself) that starts the SDK,
// requests the bottom banner, loads an interstitial a tenth of a second after start and
// hands every SDK event to the main thread through Loom before acting on it.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameContext.h"
#include "engine/core/Handle.h"

namespace platform::ads {
class MediationSdk;
struct AdError;
}  // namespace platform::ads

class MediationSDK : public engine::Behaviour {
public:
    static inline engine::Handle<MediationSDK> Instance;
    static inline engine::ContextField<bool> isActive{true};
    static constexpr std::string_view appKey = "c3a81d06";

    bool isLoadingInter = false;

    bool IsReadyVideo();
    void ShowVideo();
    bool IsReadyInterstitial();
    void ShowInterstitial();
    void LoadInterstitial();
    void LoadAdOnStart() { LoadInterstitial(); }
    void LoadBanner();
    void ShowBanner();
    void DestroyBanner();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    // The installed SDK, or null after a log line naming the gap.
    static platform::ads::MediationSdk* Sdk();
    engine::Coroutine LoadInterstitialSoon();
    void RegisterEvent();

    void InterstitialAdReadyEvent();
    void InterstitialAdLoadFailedEvent(const platform::ads::AdError& error);
    void InterstitialAdOpenedEvent();
    void InterstitialAdShowSucceededEvent();
    void InterstitialAdShowFailedEvent();
    void InterstitialAdClickedEvent();
    void InterstitialAdClosedEvent();
    void BannerAdLoadedEvent();
    void BannerAdLoadFailedEvent(const platform::ads::AdError& error);
    void BannerAdClickedEvent();
    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdClickedEvent();
    void RewardedVideoAdRewardedEvent();
    void RewardedVideoAdClosedEvent();

    bool m_started = false;
};
