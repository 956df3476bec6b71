/*
 * Wraps the installed ad mediation SDK in one lasting component and passes its events on to the
 * listener sets of VostrandAdManager. Awake claims the single instance, registers the event
 * handlers, starts the SDK and asks for a banner; Start follows with a delayed interstitial load.
 * SDK events travel through OnMainThread to the handler methods, which log, clear the interstitial
 * loading flag or call a listener. The SDK is looked up anew for each call, so each caller has to
 * cope with null.
 */
#include "services/MediationSDK.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/ads/MediationSdk.h"
#include "promo/util/Loom.h"
#include "services/VostrandAdManager.h"

using platform::ads::AdError;

namespace {

// An SDK event's handler, run on the main thread by Loom; skipped when the wrapper that
// registered it is gone by then.
template <typename Body>
void OnMainThread(engine::Handle<MediationSDK> wrapper, Body body) {
    // The handle is resolved when the queued body runs, not when the event arrives, since the
    // wrapper can be destroyed in between.
    Loom::ExecuteOnMainThread([wrapper, body = std::move(body)] {
        if (MediationSDK* live = wrapper.Get()) body(*live);
    });
}

void LogLine(std::string_view line) {
    engine::Log::Info("{}", line);
}

}  // namespace

platform::ads::MediationSdk* MediationSDK::Sdk() {
    platform::ads::MediationSdk* sdk = platform::ads::InstalledMediationSdk();
    if (sdk == nullptr) engine::Log::Warning("MediationSDK: no mediation SDK is installed; no ad is served");
    return sdk;
}

void MediationSDK::Awake() {
    // A second wrapper removes its whole game object and leaves Instance alone. Its m_started
    // stays false, so its Start does nothing either.
    if (Instance && Instance.Get() != this) {
        Destroy(GetGameObject());
        return;
    }
    Instance = this;
    DontDestroyOnLoad(GetGameObject());
    // When inactive, the wrapper still holds Instance, but no event is registered and the SDK
    // isn't started; the video and interstitial calls answer false or do nothing.
    if (!isActive.Get()) return;
    platform::ads::MediationSdk* sdk = Sdk();
    if (sdk == nullptr) return;
    LogLine("umbrix-script: MyAppStart Start called");
    sdk->SetClientSideCallbacks(true);
    // Only whether there is one: the advertiser id itself identifies the player.
    const bool hasAdvertiserId = !sdk->GetAdvertiserId().empty();
    engine::Log::Info("umbrix-script: advertiser id present: {}", hasAdvertiserId);
    sdk->ValidateIntegration();
    engine::Log::Info("umbrix-script: engine version {}", engine::Application::Version());
    // The order matters: handlers are queued through Loom, so it comes first, and events are
    // registered before Init so that none raised during it is missed.
    Loom::Init();
    RegisterEvent();
    sdk->Init(std::string(appKey));
    LoadBanner();
    m_started = true;
}

void MediationSDK::Start() {
    // m_started is set only at the end of Awake, so an inactive wrapper or one without an SDK
    // loads nothing.
    if (Instance.Get() != this || !m_started) return;
    StartCoroutine(LoadInterstitialSoon());
}

engine::Coroutine MediationSDK::LoadInterstitialSoon() {
    co_await engine::WaitForSeconds{0.1f};
    LoadInterstitial();
}

void MediationSDK::OnApplicationPause(bool paused) {
    if (!isActive.Get() || Instance.Get() != this) return;
    engine::Log::Info("umbrix-script: OnApplicationPause = {}", paused);
    if (platform::ads::MediationSdk* sdk = Sdk()) sdk->OnApplicationPause(paused);
}

void MediationSDK::OnDestroy() {
    // Only the registered wrapper clears Instance; a duplicate being destroyed must not unhook the
    // live one.
    if (Instance.Get() == this) Instance = nullptr;
}

void MediationSDK::RegisterEvent() {
    // The SDK keeps these callbacks and may outlive the wrapper, so they capture a handle instead
    // of this.
    const engine::Handle<MediationSDK> self(this);
    platform::ads::MediationEvents events;
    // Banner: six events.
    events.bannerLoaded = [self] { OnMainThread(self, [](MediationSDK& w) { w.BannerAdLoadedEvent(); }); };
    // The error arrives by reference but is read later, on the main thread, so the inner lambda
    // takes a copy.
    events.bannerLoadFailed = [self](const AdError& error) {
        OnMainThread(self, [error](MediationSDK& w) { w.BannerAdLoadFailedEvent(error); });
    };
    events.bannerClicked = [self] { OnMainThread(self, [](MediationSDK& w) { w.BannerAdClickedEvent(); }); };
    events.bannerScreenPresented = [self] {
        OnMainThread(self,
                     [](MediationSDK&) { LogLine("umbrix-script: I got BannerAdScreenPresentedEvent"); });
    };
    events.bannerScreenDismissed = [self] {
        OnMainThread(self,
                     [](MediationSDK&) { LogLine("umbrix-script: I got BannerAdScreenDismissedEvent"); });
    };
    events.bannerLeftApplication = [self] {
        OnMainThread(self,
                     [](MediationSDK&) { LogLine("umbrix-script: I got BannerAdLeftApplicationEvent"); });
    };
    // Interstitial: seven events.
    events.interstitialReady = [self] {
        OnMainThread(self, [](MediationSDK& w) { w.InterstitialAdReadyEvent(); });
    };
    events.interstitialLoadFailed = [self](const AdError& error) {
        OnMainThread(self, [error](MediationSDK& w) { w.InterstitialAdLoadFailedEvent(error); });
    };
    events.interstitialOpened = [self] {
        OnMainThread(self, [](MediationSDK& w) { w.InterstitialAdOpenedEvent(); });
    };
    events.interstitialShowSucceeded = [self] {
        OnMainThread(self, [](MediationSDK& w) { w.InterstitialAdShowSucceededEvent(); });
    };
    events.interstitialShowFailed = [self](const AdError&) {
        OnMainThread(self, [](MediationSDK& w) { w.InterstitialAdShowFailedEvent(); });
    };
    events.interstitialClicked = [self] {
        OnMainThread(self, [](MediationSDK& w) { w.InterstitialAdClickedEvent(); });
    };
    events.interstitialClosed = [self] {
        OnMainThread(self, [](MediationSDK& w) { w.InterstitialAdClosedEvent(); });
    };
    // Rewarded video: eight events; availability, start, end and show failure do nothing.
    events.rewardedAvailabilityChanged = [](bool) {};
    events.rewardedOpened = [self] {
        OnMainThread(self, [](MediationSDK& w) { w.RewardedVideoAdOpenedEvent(); });
    };
    events.rewardedStarted = [] {};
    events.rewardedEnded = [] {};
    events.rewardedRewarded = [self] {
        OnMainThread(self, [](MediationSDK& w) { w.RewardedVideoAdRewardedEvent(); });
    };
    events.rewardedShowFailed = [](const AdError&) {};
    events.rewardedClicked = [self] {
        OnMainThread(self, [](MediationSDK& w) { w.RewardedVideoAdClickedEvent(); });
    };
    events.rewardedClosed = [self] {
        OnMainThread(self, [](MediationSDK& w) { w.RewardedVideoAdClosedEvent(); });
    };
    if (platform::ads::MediationSdk* sdk = Sdk()) sdk->SetEvents(std::move(events));
}

bool MediationSDK::IsReadyVideo() {
    if (!isActive.Get()) return false;
    platform::ads::MediationSdk* sdk = Sdk();
    return sdk != nullptr && sdk->IsRewardedVideoAvailable();
}

void MediationSDK::ShowVideo() {
    if (!isActive.Get()) return;
    platform::ads::MediationSdk* sdk = Sdk();
    // Availability is checked again here, because a video can run out after IsReadyVideo answered
    // true. In that case nothing is shown and no listener is called.
    if (sdk != nullptr && sdk->IsRewardedVideoAvailable()) sdk->ShowRewardedVideo();
}

bool MediationSDK::IsReadyInterstitial() {
    if (!isActive.Get()) return false;
    platform::ads::MediationSdk* sdk = Sdk();
    return sdk != nullptr && sdk->IsInterstitialReady();
}

void MediationSDK::ShowInterstitial() {
    if (!isActive.Get()) return;
    platform::ads::MediationSdk* sdk = Sdk();
    if (sdk != nullptr && sdk->IsInterstitialReady()) sdk->ShowInterstitial();
}

void MediationSDK::LoadInterstitial() {
    if (!isActive.Get()) return;
    platform::ads::MediationSdk* sdk = Sdk();
    // At most one request is open at a time: a load is skipped while one is pending or an
    // interstitial is already waiting.
    if (sdk == nullptr || isLoadingInter || sdk->IsInterstitialReady()) return;
    // Set before the call, so an answer that comes during it isn't overwritten afterwards.
    isLoadingInter = true;
    sdk->LoadInterstitial();
}

void MediationSDK::LoadBanner() {
    if (platform::ads::MediationSdk* sdk = Sdk())
        sdk->LoadBanner(platform::ads::BannerSize::Standard, platform::ads::BannerPosition::Bottom);
}

void MediationSDK::ShowBanner() {
    if (platform::ads::MediationSdk* sdk = Sdk()) sdk->DisplayBanner();
}

void MediationSDK::DestroyBanner() {
    if (platform::ads::MediationSdk* sdk = Sdk()) sdk->DestroyBanner();
}

void MediationSDK::InterstitialAdReadyEvent() {
    isLoadingInter = false;
    LogLine("InterstitialAdReadyEvent");
}

void MediationSDK::InterstitialAdLoadFailedEvent(const AdError& error) {
    // Every interstitial handler clears the flag, whichever event comes first. After a failure
    // nothing retries here; clearing it lets the next LoadInterstitial call ask again.
    isLoadingInter = false;
    engine::Log::Info("InterstitialAdLoadFailedEvent = {} {}", error.code, error.description);
    // The listener set is fetched when the event is handled, so listeners set after RegisterEvent
    // are called too.
    VostrandAdManager::adInterstitial.Get().FuncOnLoadFail(error.description);
}

void MediationSDK::InterstitialAdOpenedEvent() {
    isLoadingInter = false;
    LogLine("InterstitialAdOpenedEvent");
}

void MediationSDK::InterstitialAdShowSucceededEvent() {
    isLoadingInter = false;
    LogLine("InterstitialAdShowSucceededEvent");
    VostrandAdManager::adInterstitial.Get().FuncOnShow();
}

void MediationSDK::InterstitialAdShowFailedEvent() {
    isLoadingInter = false;
    LogLine("InterstitialAdShowFailedEvent");
}

void MediationSDK::InterstitialAdClickedEvent() {
    isLoadingInter = false;
    LogLine("InterstitialAdClickedEvent");
    VostrandAdManager::adInterstitial.Get().FuncOnClick();
}

void MediationSDK::InterstitialAdClosedEvent() {
    // Closing doesn't load the next interstitial; the caller has to ask for it through
    // LoadInterstitial.
    isLoadingInter = false;
    LogLine("InterstitialAdClosedEvent");
    VostrandAdManager::adInterstitial.Get().FuncOnClose();
}

void MediationSDK::BannerAdLoadedEvent() {
    LogLine("umbrix-script: I got BannerAdLoadedEvent");
    VostrandAdManager::adBanner.Get().FuncOnLoad();
}

void MediationSDK::BannerAdLoadFailedEvent(const AdError& error) {
    engine::Log::Info("umbrix-script: I got BannerAdLoadFailedEvent, code: {}, description : {}", error.code,
                      error.description);
    // Listeners get only the description; the error code goes no further than the log.
    VostrandAdManager::adBanner.Get().FuncOnLoadFail(error.description);
}

void MediationSDK::BannerAdClickedEvent() {
    LogLine("umbrix-script: I got BannerAdClickedEvent");
    VostrandAdManager::adBanner.Get().FuncOnClick();
}

void MediationSDK::RewardedVideoAdOpenedEvent() {
    VostrandAdManager::adVideo.Get().FuncOnShow();
}

void MediationSDK::RewardedVideoAdClickedEvent() {
    VostrandAdManager::adVideo.Get().FuncOnClick();
}

void MediationSDK::RewardedVideoAdRewardedEvent() {
    // The reward listener is called only from this event. Closing the video calls the close
    // listener alone, so a close without this event grants nothing.
    VostrandAdManager::adVideo.Get().FuncOnReward();
}

void MediationSDK::RewardedVideoAdClosedEvent() {
    VostrandAdManager::adVideo.Get().FuncOnClose();
}
