// The bridge proper: each operation is exactly one static call on the maker's Java SDK
// class through the host bridge, with maps converted into Android bundles or Java hash
// maps and enumerations into the SDK's wire texts. Synchronous, main thread only; host
// exceptions reach the caller unchanged (only the typed cloud attribute catches). In a
// debug build every operation first writes its debug line.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host/HostClass.h"
#include "services/sdk/VostrandEnums.h"
#include "services/sdk/VostrandTables.h"

class VostrandUmbrixSDKCore {
public:
    static constexpr std::string_view LOG_TAG = "VostrandSDK";
    static constexpr std::string_view QUEST_TYPE_NEW = "new";
    static constexpr std::string_view QUEST_TYPE_MAIN = "main";
    static constexpr std::string_view QUEST_TYPE_SUB = "sub";
    static constexpr std::string_view ADV_TYPE_REWARD = "reward";
    static constexpr std::string_view ADV_TYPE_INTERSTITIAL = "interstitial";
    static constexpr std::string_view ADV_TYPE_BANNER = "banner";
    static constexpr std::string_view ADV_TYPE_NATIVE = "native";
    static constexpr std::string_view CORE_OPE_STATUS_BEGIN = "a";
    static constexpr std::string_view CORE_OPE_STATUS_COMPLETED = "c";
    static constexpr std::string_view CORE_OPE_STATUS_FAILED = "f";
    static constexpr std::string_view PackageBundle = "android.os.Bundle";
    static constexpr std::string_view SdkClassName = "com.vostrand.library.VostrandSDK";
    // The message of a table value that no bundle can carry, followed by its key.
    static constexpr std::string_view kUnsupportedValue = "Hashtable里只能放值类型, key=";

    // Looks the Java class up once; a missing class leaves the handle null and every call
    // then fails as the host would.
    VostrandUmbrixSDKCore();

    platform::HostClassRef mSdkClz;

    void SetPersonalizedAdAgree(bool consent);
    bool IsPersonalizedAdAgree();
    bool IsEurope();
    std::string GetCID();
    std::optional<std::string> GetCloudAttributeValue(const std::string& key,
                                                      const std::string& defaultValue);
    // The answer as an int: the default for a null, empty or non-numeric answer or a host error.
    int32_t GetCloudAttributeValue(const std::string& key, int32_t defaultValue);

    void LogMainPageShow();
    void LogClick(const std::string& name);
    void LogClick(const std::string& name, const Hashtable& eventParams);
    void LogQuestBegin(int32_t questIndex, QuestType questType, const std::string& questId,
                       const std::string& questName, int32_t progress, int32_t times);
    void LogQuestCompleted(int32_t questIndex, QuestType questType, const std::string& questId,
                           const std::string& questName, int32_t progress, int32_t times);
    void LogQuestFailed(int32_t questIndex, QuestType questType, const std::string& questId,
                        const std::string& questName, int32_t progress, int32_t times);
    void LogQuestBegin(int32_t questIndex);
    void LogQuestCompleted(int32_t questIndex);
    void LogQuestFailed(int32_t questIndex);

    void OnRewardRequest(const std::string& trigger, bool isReady);
    void OnInterstitialRequest(const std::string& trigger, bool isReady);
    void OnBannerRequest(const std::string& trigger, bool isReady);
    void OnNativeRequest(const std::string& trigger, bool isReady);
    void OnRewardOpen(const std::string& trigger);
    void OnInterstitialOpen(const std::string& trigger);
    void OnRewardShow(const std::string& trigger);
    void OnInterstitialShow(const std::string& trigger);
    void OnBannerShow(const std::string& trigger);
    void OnNativeShow(const std::string& trigger);
    void OnRewardClick(const std::string& trigger);
    void OnInterstitialClick(const std::string& trigger);
    void OnBannerClick(const std::string& trigger);
    void OnNativeClick(const std::string& trigger);
    void OnRewardClose(const std::string& trigger);
    void OnInterstitialClose(const std::string& trigger);
    void OnRewardFinish(const std::string& trigger);

    void LogByFlurry(const std::string& eventName);
    void LogByFlurry(const std::string& eventName, const TextDictionary& dic);
    void LogByAdjust(const std::string& eventToken);
    void LogEvent(int32_t eventName, const Hashtable& hashTableObj);
    void ShareText(const std::string& dialogTitle, const std::string& title, const std::string& content);
    void LogCoreClick(const std::string& name);
    void LogCoreShow(const std::string& name);
    void LogCoreOperation(const std::string& name, CoreOpeStatus coreOpeStatus);
    void LogDebug(const std::string& name, const std::string& action, const std::string& text,
                  const std::string& resultCode, const std::string& flag);
    std::optional<std::string> GetChannelID();
    std::optional<std::string> GetCloudFileContent(const std::string& fileName);
    void LogGdprPageShow();
    void LogGdprAgree();
    void LogGdprDisagree();
    void LogLogin();
    void LogLogin(const std::string& accountId, const std::string& accountLevel);
    void LogRegister(const std::string& accountId, const std::string& accountType, int32_t age,
                     Gender gender);
    void LogPaySuccess(const std::string& transactionId, const std::string& paymentType,
                       const std::string& currencyType, double realCoinNum, int64_t virtualCoinNum,
                       const std::string& iapName, int64_t iapNum);
    void LogBuy(const std::string& itemName);
    void LogBuy(const std::string& itemName, int64_t itemNum, double itemTotalPrice);
    void LogSell(const std::string& itemName, int64_t itemNum, double itemTotalPrice);
    void LogSubscribe(const std::string& subscriptionId, const std::string& paymentType,
                      const std::string& currencyType, double realCoinNum);
    void LogCustomEvent(const std::string& name, const std::string& customParamsJson);
    void LogByFacebook(const std::string& eventName, const Hashtable& dic);
    void SetStatusCollector(const std::function<void(std::string)>& statusCollectFunc);
    std::string GetAdKey(const std::string& name);
    void EvokeOrbivo(int32_t index);

    // A bundle of the table's values by their exact type; a null or unsupported value
    // throws std::invalid_argument with kUnsupportedValue and the key, before any log call.
    platform::HostObjectRef CreateAndroidBundleObject(const Hashtable& table);
    // The same for the text-to-any map of the outside analytics service: 64-bit integers
    // are not supported, and null or unsupported values are skipped.
    platform::HostObjectRef createAndroidBundleByDictionary(const Hashtable& dic);

private:
    void AdvReady(std::string_view operation, const std::string& trigger, ADVType type, bool isReady);
    void AdvEvent(std::string_view operation, std::string_view javaName, const std::string& trigger,
                  ADVType type);
    void QuestCall(std::string_view operation, std::string_view javaName, int32_t questIndex,
                   QuestType questType, const std::string& questId, const std::string& questName,
                   int32_t progress, int32_t times);
};
