/*
 * Stands between the game and two back ends: the installed ad manager, which loads and shows ads,
 * and VostrandSDK, which takes the logs. Awake registers one surviving component, and Instance()
 * wraps it in an Access that forwards ad calls or warns when there is none. A show first asks for
 * readiness; without an ad it only requests a load, otherwise it sets the listeners, logs the
 * opening and shows. The close listener requests the next ad, and the reward listener leads to
 * RewardPaidOut, whose event pays the waiting RewardVideoMonoObject.
 */
#include "services/SDKManager.h"

#include <exception>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "services/AdjustPoint.h"
#include "services/RewardVideoMonoObject.h"
#include "services/VideoCallBack.h"
#include "services/VostrandAdManager.h"
#include "services/sdk/VostrandSDK.h"

namespace {

// The one slot for the ad manager, built on first use and null until SetAdManager fills it.
std::shared_ptr<AdManagerLink>& InstalledAdManager() {
    static std::shared_ptr<AdManagerLink> adManager;
    return adManager;
}

// Analytics must never break what logged it: a bridge failure becomes one log line.
void Guarded(std::string_view operation, const std::function<void()>& send) {
    // The function runs before Guarded returns, so callers may capture their locals by reference.
    // Only exceptions derived from std::exception are stopped here; any other thrown type passes
    // through.
    try {
        send();
    } catch (const std::exception& error) {
        engine::Log::Error("SDKManager: {} was not logged: {}", operation, error.what());
    }
}

// The pointer is borrowed from the shared slot, and SetAdManager may release its target, so
// callers fetch it anew for each operation instead of keeping it.
AdManagerLink* AdManager(std::string_view asking) {
    AdManagerLink* adManager = InstalledAdManager().get();
    if (adManager == nullptr)
        engine::Log::Warning("SDKManager: no ad manager is installed; {} finds no ad", asking);
    return adManager;
}

// The token of a reward request or payout that names what the video was for.
void SendTriggerToken(YEVOPoints::ADTrigger trigger, std::string_view score, std::string_view resurrection,
                      std::string_view offLine) {
    // Picks one of the three tokens by trigger: Resurrection on a payout sends
    // rewardFinish_resurrection, for example. Defalut sends nothing, so such a video is counted by
    // the general token alone.
    switch (trigger) {
        case YEVOPoints::ADTrigger::Score:
            SDKManager::LogByAdjust(std::string(score));
            break;
        case YEVOPoints::ADTrigger::Resurrection:
            SDKManager::LogByAdjust(std::string(resurrection));
            break;
        case YEVOPoints::ADTrigger::OffLine:
            SDKManager::LogByAdjust(std::string(offLine));
            break;
        case YEVOPoints::ADTrigger::Defalut:
            break;
    }
}

void NoManager(std::string_view operation) {
    engine::Log::Warning("SDKManager: no manager in the loaded scenes; {} does nothing", operation);
}

}  // namespace

// The Access holds a plain pointer taken at this moment, so ask again for each use rather than
// storing it across frames or scene loads.
SDKManager::Access SDKManager::Instance() {
    return Access(s_instance.Get());
}

void SDKManager::SetAdManager(std::shared_ptr<AdManagerLink> adManager) {
    InstalledAdManager() = std::move(adManager);
}

void SDKManager::Awake() {
    // A duplicate leaves before touching the handle or the SDK, so initialisation and consent are
    // done by the registered copy only.
    if (s_instance && s_instance.Get() != this) {
        Destroy(GetGameObject());
        return;
    }
    s_instance = this;
    DontDestroyOnLoad(GetGameObject());
    VostrandSDK::Init();
    // Every player is granted personalised ads; no screen asks (nothing leaves the machine here).
    Guarded("SetPersonalizedAdAgree", [] { VostrandSDK::SetPersonalizedAdAgree(true); });
}

void SDKManager::Start() {
    // A second copy is gone by the frame's end, but its Start may come first.
    if (s_instance.Get() != this) return;
    Guarded("LogMainPageShow", [] { VostrandSDK::LogMainPageShow(); });
    // Requests the first rewarded video ahead of need. Later requests come from the close listener
    // or from a show that found nothing ready; no interstitial is requested here.
    LoadRewardAd();
}

void SDKManager::OnDestroy() {
    // The check keeps a duplicate's destruction from clearing the handle of the surviving manager.
    if (s_instance.Get() == this) s_instance = nullptr;
}

void SDKManager::LogQuest(YEVOPoints::QuestState state, int32_t questIndex, const std::string& questName,
                          QuestType questType, const std::string& questId, int32_t progress, int32_t times) {
    using State = YEVOPoints::QuestState;
    // The SDK calls take type and id before the name, unlike this method's own parameters; keep
    // that order when adding a state.
    Guarded("LogQuest", [&] {
        switch (state) {
            case State::Begin:
                VostrandSDK::LogQuestBegin(questIndex, questType, questId, questName, progress, times);
                break;
            case State::Completed:
                VostrandSDK::LogQuestCompleted(questIndex, questType, questId, questName, progress, times);
                break;
            case State::Failed:
                VostrandSDK::LogQuestFailed(questIndex, questType, questId, questName, progress, times);
                break;
        }
    });
}

// Sends one click three ways. With paramName "level" and paramValue 3, the click log gets level =
// 3 as a number, the first Flurry event gets level = "3" as text, and the second gets "3" as both
// key and value. Each send is guarded separately, so a failure in one does not stop the others.
void SDKManager::LogClick(const std::string& eventName, const std::string& paramName, int32_t paramValue) {
    const std::string valueText = std::to_string(paramValue);
    Guarded("LogClick", [&] { VostrandSDK::LogClick(eventName, Hashtable{{paramName, paramValue}}); });
    Guarded("LogClick", [&] { VostrandSDK::LogByFlurry(eventName, TextDictionary{{paramName, valueText}}); });
    LogByFlurry(eventName, valueText, true);
}

void SDKManager::LogClickYEVO(const std::string& eventName) {
    Guarded("LogClickYEVO", [&] { VostrandSDK::LogClick(eventName); });
    Guarded("LogClickYEVO", [&] { VostrandSDK::LogByFlurry(eventName); });
}

void SDKManager::LogByFlurry(const std::string& eventName, const std::string& value, bool isBranch) {
    (void)isBranch;
    // The value serves as both key and value, since this overload has no parameter name to send.
    Guarded("LogByFlurry", [&] { VostrandSDK::LogByFlurry(eventName, TextDictionary{{value, value}}); });
}

// A string literal given as the second of two arguments converts to bool and lands here, so
// sending a value takes the three-argument overload.
void SDKManager::LogByFlurry(const std::string& eventName, bool isBranch) {
    (void)isBranch;
    Guarded("LogByFlurry", [&] { VostrandSDK::LogByFlurry(eventName); });
}

void SDKManager::LogByAdjust(const std::string& eventToken) {
    Guarded("LogByAdjust", [&] { VostrandSDK::LogByAdjust(eventToken); });
}

void SDKManager::LogByBranch(const std::string& eventName) {
    (void)eventName;
}

void SDKManager::LogByBranch(const std::string& eventName, const TextDictionary& dic) {
    (void)eventName, (void)dic;
}

void SDKManager::RewardPaidOut(ADTrigger trigger) {
    Guarded("OnRewardFinish", [&] { VostrandSDK::OnRewardFinish(GetADTrigger(trigger)); });
    // Reaches OnViewVideo in the listening carriers, which run the screen's callback. The call is
    // not guarded, so an exception handed back by a listener leaves this method before the tokens
    // below are sent.
    EventManager::Instance().InvokeEvent(EventNames::OnVideoCallBack, VideoCallBack::Reward);
    LogByAdjust(std::string(AdjustPoint::rewardFinish));
    SendTriggerToken(trigger, AdjustPoint::rewardFinish_result, AdjustPoint::rewardFinish_resurrection,
                     AdjustPoint::rewardFinish_offline);
}

// With isLogEvent false this is a plain query. With true the request is logged whether or not an
// ad is ready, with the answer included: a Score request sends the SDK event, then rewardRequst,
// then rewardRequst_result.
bool SDKManager::IsRewardAdReady(bool isLogEvent, ADTrigger trigger) {
    AdManagerLink* adManager = AdManager("IsRewardAdReady");
    const bool ready = adManager != nullptr && adManager->IsRewardVideoReady();
    if (!isLogEvent) return ready;
    Guarded("OnRewardRequest", [&] { VostrandSDK::OnRewardRequest(GetADTrigger(trigger), ready); });
    LogByAdjust(std::string(AdjustPoint::rewardRequst));
    SendTriggerToken(trigger, AdjustPoint::rewardRequst_result, AdjustPoint::rewardRequst_resurrection,
                     AdjustPoint::rewardRequst_offline);
    return ready;
}

void SDKManager::ShowRewardAd(ADTrigger trigger, bool isClearAll) {
    // Asks without logging, so showing a video adds no request event; a caller that wants one
    // calls IsRewardAdReady with isLogEvent true.
    if (!IsRewardAdReady(false, ADTrigger::Defalut)) {
        LoadRewardAd();
        return;
    }
    // Copied into the listeners, which run after this call has returned and its locals are gone.
    const std::string t = GetADTrigger(trigger);
    // Each show replaces the listeners, so the last shown video's trigger is the one logged.
    VostrandAdManager::SetShowRewardAdListener(
        [t] { Guarded("OnRewardShow", [&] { VostrandSDK::OnRewardShow(t); }); },
        [t] { Guarded("OnRewardClick", [&] { VostrandSDK::OnRewardClick(t); }); },
        [t] {
            // Looks the manager up at closing time instead of capturing this: the component may be
            // gone by then, and Access then only logs a warning.
            SDKManager::Instance().LoadRewardAd();
            Guarded("OnRewardClose", [&] { VostrandSDK::OnRewardClose(t); });
        },
        [trigger] { RewardPaidOut(trigger); });
    // Comes after the readiness check, so a show that finds no ad leaves waiting carriers armed.
    // With true, callbacks set by earlier PlayVideo calls are dropped and this video's reward does
    // not run them.
    if (isClearAll) RewardVideoMonoObject::ClearAll();
    Guarded("OnRewardOpen", [&] { VostrandSDK::OnRewardOpen(t); });
    // Needs no null check, because a positive readiness answer above already required an installed
    // manager.
    AdManager("ShowRewardAd")->ShowRewardVideo(t, isClearAll);
}

void SDKManager::LoadRewardAd() {
    if (AdManagerLink* adManager = AdManager("LoadRewardAd")) adManager->LoadRewardVideo();
}

// Works like the rewarded query, but a logged request sends only the SDK event and no Adjust
// token.
bool SDKManager::IsInterstitialAdReady(bool isLogEvent, ADTrigger trigger) {
    AdManagerLink* adManager = AdManager("IsInterstitialAdReady");
    const bool ready = adManager != nullptr && adManager->IsInterstitialReady();
    if (isLogEvent) {
        Guarded("OnInterstitialRequest",
                [&] { VostrandSDK::OnInterstitialRequest(GetADTrigger(trigger), ready); });
    }
    return ready;
}

void SDKManager::LoadInterstitialAd() {
    if (AdManagerLink* adManager = AdManager("LoadInterstitialAd")) adManager->LoadInterstitial();
}

// Follows the same steps as ShowRewardAd, without a payout listener or any carriers to clear. When
// no ad is ready the call shows nothing, and the load it requests serves a later call.
void SDKManager::ShowInterstitialAd(bool isReadyLogEvent, ADTrigger trigger) {
    if (!IsInterstitialAdReady(isReadyLogEvent, ADTrigger::Defalut)) {
        LoadInterstitialAd();
        return;
    }
    const std::string t = GetADTrigger(trigger);
    VostrandAdManager::SetShowInterstitialAdListener(
        [t] { Guarded("OnInterstitialShow", [&] { VostrandSDK::OnInterstitialShow(t); }); },
        [t] { Guarded("OnInterstitialClick", [&] { VostrandSDK::OnInterstitialClick(t); }); },
        [t] {
            // Requests the next interstitial as this one closes, again through Instance() in case
            // the manager has gone.
            SDKManager::Instance().LoadInterstitialAd();
            Guarded("OnInterstitialClose", [&] { VostrandSDK::OnInterstitialClose(t); });
        });
    Guarded("OnInterstitialOpen", [&] { VostrandSDK::OnInterstitialOpen(t); });
    AdManager("ShowInterstitialAd")->ShowInterstitial(t);
}

bool SDKManager::Access::IsRewardAdReady(bool isLogEvent, ADTrigger trigger) const {
    // Without a manager the answer is false and no request is logged, even when isLogEvent is
    // true.
    if (m_manager) return m_manager->IsRewardAdReady(isLogEvent, trigger);
    NoManager("IsRewardAdReady");
    return false;
}

void SDKManager::Access::ShowRewardAd(ADTrigger trigger, bool isClearAll) const {
    // Returning the void call ends the method here, so the warning below is reached only without a
    // manager; the other void forwarders use the same form.
    if (m_manager) return m_manager->ShowRewardAd(trigger, isClearAll);
    NoManager("ShowRewardAd");
}

void SDKManager::Access::LoadRewardAd() const {
    if (m_manager) return m_manager->LoadRewardAd();
    NoManager("LoadRewardAd");
}

bool SDKManager::Access::IsInterstitialAdReady(bool isLogEvent, ADTrigger trigger) const {
    if (m_manager) return m_manager->IsInterstitialAdReady(isLogEvent, trigger);
    NoManager("IsInterstitialAdReady");
    return false;
}

void SDKManager::Access::LoadInterstitialAd() const {
    if (m_manager) return m_manager->LoadInterstitialAd();
    NoManager("LoadInterstitialAd");
}

void SDKManager::Access::ShowInterstitialAd(bool isReadyLogEvent, ADTrigger trigger) const {
    if (m_manager) return m_manager->ShowInterstitialAd(isReadyLogEvent, trigger);
    NoManager("ShowInterstitialAd");
}
