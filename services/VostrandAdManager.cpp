/*
 * Hands out ad requests from two callers, the static ad manager and the link object that the SDK
 * manager holds, to one mediation wrapper. Each request looks the wrapper up afresh and is
 * dropped, or answered with false, when there is none. The listener setters do not touch the
 * wrapper: they only store callbacks in the shared sets for video, interstitial and banner ads, so
 * listeners should be in place before the matching show.
 */
#include "services/VostrandAdManager.h"

#include "services/MediationSDK.h"

namespace {

// The pointer may be null and is not kept between calls, so a wrapper that is replaced or removed
// is noticed by the next request.
MediationSDK* Wrapper() {
    return MediationSDK::Instance.Get();
}

}  // namespace

bool VostrandAdManager::IsRewardAdReady() {
    MediationSDK* wrapper = Wrapper();
    return wrapper != nullptr && wrapper->IsReadyVideo();
}

void VostrandAdManager::ShowRewardAd() {
    if (MediationSDK* wrapper = Wrapper()) wrapper->ShowVideo();
}

// Replaces all four callbacks at once; those of the previous request are not merged, so an
// argument left empty also overwrites the old one.
void VostrandAdManager::SetShowRewardAdListener(ADAction::Listener onAdShowed, ADAction::Listener onAdClicked,
                                                ADAction::Listener onAdClosed,
                                                ADAction::Listener onAdReward) {
    adVideo.Get().onShow = std::move(onAdShowed);
    adVideo.Get().onClick = std::move(onAdClicked);
    adVideo.Get().onClose = std::move(onAdClosed);
    adVideo.Get().onReward = std::move(onAdReward);
}

bool VostrandAdManager::IsInterstitialAdReady() {
    MediationSDK* wrapper = Wrapper();
    return wrapper != nullptr && wrapper->IsReadyInterstitial();
}

void VostrandAdManager::LoadInterstitialAd() {
    if (MediationSDK* wrapper = Wrapper()) wrapper->LoadInterstitial();
}

void VostrandAdManager::ShowInterstitialAd() {
    if (MediationSDK* wrapper = Wrapper()) wrapper->ShowInterstitial();
}

void VostrandAdManager::SetShowInterstitialAdListener(ADAction::Listener onAdShowed,
                                                      ADAction::Listener onAdClicked,
                                                      ADAction::Listener onAdClosed) {
    adInterstitial.Get().onShow = std::move(onAdShowed);
    adInterstitial.Get().onClick = std::move(onAdClicked);
    adInterstitial.Get().onClose = std::move(onAdClosed);
}

void VostrandAdManager::LoadBannerAd() {
    if (MediationSDK* wrapper = Wrapper()) wrapper->LoadBanner();
}

void VostrandAdManager::ShowBannerAd(BannerAdPosition bannerAdPosition) {
    (void)bannerAdPosition;
    if (MediationSDK* wrapper = Wrapper()) wrapper->ShowBanner();
}

// Hiding goes through the wrapper's DestroyBanner. ShowBannerAd does not ask for a load itself.
void VostrandAdManager::HideBannerAd() {
    if (MediationSDK* wrapper = Wrapper()) wrapper->DestroyBanner();
}

// Writes only the load callbacks; the click callback in the same banner set stays as
// SetShowBannerAdListener left it.
void VostrandAdManager::SetLoadBannerAdListener(ADAction::Listener onSuccess, ADAction::FailListener onFail) {
    adBanner.Get().onLoad = std::move(onSuccess);
    adBanner.Get().onLoadFail = std::move(onFail);
}

void VostrandAdManager::SetShowBannerAdListener(const ADAction::Listener& onAdImpressed,
                                                ADAction::Listener onAdClicked) {
    (void)onAdImpressed;
    adBanner.Get().onClick = std::move(onAdClicked);
}

// The SDK manager has set the listeners and cleared the carriers before it asks.
void VostrandAdManagerLink::ShowRewardVideo(const std::string& trigger, bool isClearAll) {
    (void)trigger, (void)isClearAll;
    VostrandAdManager::ShowRewardAd();
}

void VostrandAdManagerLink::ShowInterstitial(const std::string& trigger) {
    (void)trigger;
    VostrandAdManager::ShowInterstitialAd();
}
