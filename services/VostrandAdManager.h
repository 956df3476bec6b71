// The static ad manager between the SDK manager and the mediation wrapper: the listener
// sets of the three ad kinds (kept for the process) and the operations that forward to
// the live wrapper. Without a wrapper the readiness questions answer false and loads and
// shows do nothing. Main thread only.
#pragma once

#include <string_view>

#include "engine/core/GameContext.h"
#include "services/ADAction.h"
#include "services/AdManagerLink.h"

enum class BannerAdPosition { TOP, BOTTOM };

class VostrandAdManager {
public:
    static constexpr std::string_view LOG_TAG = "VostrandAdManager";
    // One empty set each, kept with the game's state (a fresh world starts them empty).
    static inline engine::ContextField<ADAction> adVideo{};
    static inline engine::ContextField<ADAction> adInterstitial{};
    static inline engine::ContextField<ADAction> adBanner{};

    static bool IsRewardAdReady();
    static void ShowRewardAd();
    static void LoadRewardAd() {}
    static void SetShowRewardAdListener(ADAction::Listener onAdShowed, ADAction::Listener onAdClicked,
                                        ADAction::Listener onAdClosed, ADAction::Listener onAdReward);

    static bool IsInterstitialAdReady();
    static void LoadInterstitialAd();
    static void ShowInterstitialAd();
    static void SetShowInterstitialAdListener(ADAction::Listener onAdShowed, ADAction::Listener onAdClicked,
                                              ADAction::Listener onAdClosed);

    static bool IsBannerAdRready() { return false; }
    static void LoadBannerAd();
    static void ShowBannerAd(BannerAdPosition bannerAdPosition);
    static void HideBannerAd();
    static void SetLoadBannerAdListener(ADAction::Listener onSuccess, ADAction::FailListener onFail);
    // The impression listener is not kept: nothing reports impressions.
    static void SetShowBannerAdListener(const ADAction::Listener& onAdImpressed,
                                        ADAction::Listener onAdClicked);

    static void Init() {}
    static void checkSDKInit() {}
    static void Destroy() {}
};

// What the SDK manager is installed with: its ad questions answered by the ad manager.
class VostrandAdManagerLink final : public AdManagerLink {
public:
    bool IsRewardVideoReady() override { return VostrandAdManager::IsRewardAdReady(); }
    void LoadRewardVideo() override { VostrandAdManager::LoadRewardAd(); }
    void ShowRewardVideo(const std::string& trigger, bool isClearAll) override;
    bool IsInterstitialReady() override { return VostrandAdManager::IsInterstitialAdReady(); }
    void LoadInterstitial() override { VostrandAdManager::LoadInterstitialAd(); }
    void ShowInterstitial(const std::string& trigger) override;
};
