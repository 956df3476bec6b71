// The game's facade for ads and analytics: a scene component (in the login scene, kept
// across loads) that starts the maker's SDK and grants the personalised-ad consent, and
// the static operations through which the game sends quest logs, clicks, outside
// analytics events and attribution tokens. Every log is fire and forget: a failure inside
// the bridge is logged here and never reaches the level start or upgrade that logged.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "services/AdManagerLink.h"
#include "services/YEVOPoints.h"
#include "services/sdk/VostrandEnums.h"
#include "services/sdk/VostrandTables.h"

class SDKManager : public engine::Behaviour {
public:
    using ADTrigger = YEVOPoints::ADTrigger;

    // What `Instance()` gives: the live manager's operations, safe when there is none
    // (a run started straight in the game scene): they log and answer false or do nothing.
    class Access {
    public:
        explicit Access(SDKManager* manager) : m_manager(manager) {}
        explicit operator bool() const { return m_manager != nullptr; }
        [[nodiscard]] SDKManager* Get() const { return m_manager; }

        bool IsRewardAdReady(bool isLogEvent, ADTrigger trigger) const;
        void ShowRewardAd(ADTrigger trigger, bool isClearAll) const;
        void LoadRewardAd() const;
        bool IsInterstitialAdReady(bool isLogEvent, ADTrigger trigger) const;
        void LoadInterstitialAd() const;
        void ShowInterstitialAd(bool isReadyLogEvent, ADTrigger trigger) const;

    private:
        SDKManager* m_manager;
    };

    static Access Instance();

    // The ad manager the video operations ask (none until one is installed).
    static void SetAdManager(std::shared_ptr<AdManagerLink> adManager);

    static void LogQuest(YEVOPoints::QuestState state, int32_t questIndex, const std::string& questName,
                         QuestType questType, const std::string& questId, int32_t progress, int32_t times);
    static void LogClick(const std::string& eventName, const std::string& paramName, int32_t paramValue);
    static void LogClickYEVO(const std::string& eventName);
    static void LogByFlurry(const std::string& eventName, const std::string& value, bool isBranch);
    static void LogByFlurry(const std::string& eventName, bool isBranch);
    static void LogByAdjust(const std::string& eventToken);
    static void LogByBranch(const std::string& eventName);
    static void LogByBranch(const std::string& eventName, const TextDictionary& dic);
    static std::string GetYEVOEventName(const std::string& eventName) { return eventName; }
    static std::string GetADTrigger(ADTrigger trigger) { return ADTriggerText(trigger); }

    // The payout of a rewarded video shown for `trigger`: the SDK's reward log, the event
    // "OnVideoCallBack" with Reward, the finish token and the trigger's finish token.
    static void RewardPaidOut(ADTrigger trigger);

    // Instance operations; they use no state of the instance.
    bool IsRewardAdReady(bool isLogEvent, ADTrigger trigger);
    void ShowRewardAd(ADTrigger trigger, bool isClearAll);
    void LoadRewardAd();
    bool IsInterstitialAdReady(bool isLogEvent, ADTrigger trigger);
    void LoadInterstitialAd();
    void ShowInterstitialAd(bool isReadyLogEvent, ADTrigger trigger);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline engine::Handle<SDKManager> s_instance;
};
