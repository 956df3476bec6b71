/*
 * Turns C++ operations into static calls on the SDK's Java class through HostBridge. The usual
 * path is a debug line, then the conversion of enumerations to text or numbers and of tables to a
 * Java map or an Android bundle, then the call itself. Answers come back as a HostValue and are
 * narrowed to a bool, a text or an integer, with a rule for a missing one. Detailed quest events
 * and most ad events run through shared helpers, so that their operations differ only in names and
 * types. The class reference found at construction is the state these calls share.
 */
#include "services/sdk/VostrandUmbrixSDKCore.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/host/HostBridge.h"
#include "platform/host/IntegerText.h"
#include "services/sdk/DebugLine.h"

using platform::HostBridge;
using platform::HostObjectRef;
using platform::HostValue;
using Kind = platform::HostValue::Kind;

namespace {

// The Show overloads make text for the debug lines only. A string literal would land in this one,
// because a pointer converts to bool, so texts go into the argument lists without Show.
std::string Show(bool value) {
    return value ? "true" : "false";
}
std::string Show(int32_t value) {
    return std::to_string(value);
}
std::string Show(int64_t value) {
    return std::to_string(value);
}
// The "{}" format gives the shortest text that reads back as the same double: 4.99 stays "4.99",
// where std::to_string would give "4.990000".
std::string Show(double value) {
    return fmt::format("{}", value);
}

// Gives "{key=value, key=value}", and "{}" for an empty table. After the first entry the text
// holds at least its "=", so the test for the separator works even with an empty key.
std::string Show(const Hashtable& table) {
    std::string text;
    for (const auto& [key, value] : table) text += (text.empty() ? "" : ", ") + key + "=" + value.Describe();
    return "{" + text + "}";
}

// A missing value is shown as the word null, which in the log looks the same as the text "null".
std::string Show(const TextDictionary& map) {
    std::string text;
    for (const auto& [key, value] : map)
        text += (text.empty() ? "" : ", ") + key + "=" + value.value_or("null");
    return "{" + text + "}";
}

// A macro and not a function, so that the arguments, with their Show calls and string copies, are
// evaluated only when debug lines are on. The commas inside the braced pairs split them into
// several macro arguments, which __VA_ARGS__ joins again; without any, the list is empty and the
// short form of the line is written.
#define BRIDGE_DEBUG(operation, ...) \
    if (bridge_debug::Enabled()) bridge_debug::CallLine(operation, {__VA_ARGS__})

// Names the Bundle method that stores a value of the given kind; an empty name means the kind is
// not supported. With withLong false an Int64 counts as unsupported too. The two bundle builders
// below treat the empty name differently: one throws and the other skips the entry.
std::string_view BundlePut(Kind kind, bool withLong) {
    switch (kind) {
        case Kind::String:
            return "putString";
        case Kind::Int32:
            return "putInt";
        case Kind::Int64:
            return withLong ? "putLong" : "";
        case Kind::Float:
            return "putFloat";
        case Kind::Double:
            return "putDouble";
        case Kind::Bool:
            return "putBoolean";
        default:
            return "";
    }
}

}  // namespace

// The class is looked up once and used for the life of the core, so a host bridge that is set up
// anew needs a new core, which VostrandSDK::Reset brings about.
VostrandUmbrixSDKCore::VostrandUmbrixSDKCore() : mSdkClz(HostBridge::FindClass(SdkClassName)) {}

void VostrandUmbrixSDKCore::SetPersonalizedAdAgree(bool consent) {
    BRIDGE_DEBUG("SetPersonalizedAdAgree", {"consent", Show(consent)});
    HostBridge::CallStatic(mSdkClz, "setPersonalizedAdAgree", {consent});
}

bool VostrandUmbrixSDKCore::IsPersonalizedAdAgree() {
    BRIDGE_DEBUG("IsPersonalizedAdAgree");
    // The Java name ends in Enable, not Agree; the strings must follow the Java class and not the
    // C++ operation.
    const HostValue answer = HostBridge::CallStatic(mSdkClz, "isPersonalizedAdEnable");
    // As gives a null pointer when the answer is not a bool, so it is tested before being read,
    // and such an answer counts as false.
    return answer.As<bool>() != nullptr && *answer.As<bool>();
}

bool VostrandUmbrixSDKCore::IsEurope() {
    BRIDGE_DEBUG("IsEurope");
    const HostValue answer = HostBridge::CallStatic(mSdkClz, "isEurope");
    // The same rule as for the consent question: anything but a boolean true is false.
    return answer.As<bool>() != nullptr && *answer.As<bool>();
}

// A null answer and an empty one both come back as empty text, so callers cannot tell them apart.
std::string VostrandUmbrixSDKCore::GetCID() {
    BRIDGE_DEBUG("GetCID");
    // The answer is never written to the log.
    return HostBridge::CallStatic(mSdkClz, "getCID").AsOptionalText().value_or("");
}

std::optional<std::string> VostrandUmbrixSDKCore::GetCloudAttributeValue(const std::string& key,
                                                                         const std::string& defaultValue) {
    BRIDGE_DEBUG("GetCloudAttributeValue", {"key", key}, {"defaultValue", defaultValue});
    // The default travels to the host as the second argument. A null answer is not replaced by it
    // here but returned as nullopt.
    auto answer =
        HostBridge::CallStatic(mSdkClz, "getCloudAttributeValue", {key, defaultValue}).AsOptionalText();
    // The second line records the answer, with null for a missing one; Line itself checks whether
    // debug lines are on.
    bridge_debug::Line(
        fmt::format("GetCloudAttributeValue() key={}, result={}", key, answer.value_or("null")));
    return answer;
}

// Asks for the setting as text and reads it as a whole number. With a default of 30 the host is
// sent "30"; an answer "45" gives 45, while a null answer or one that yields no whole number gives
// 30.
int32_t VostrandUmbrixSDKCore::GetCloudAttributeValue(const std::string& key, int32_t defaultValue) {
    try {
        // The std::string argument selects the text overload, so this is not a recursion, and the
        // debug lines for the request are written there.
        const auto answer = GetCloudAttributeValue(key, std::to_string(defaultValue));
        if (!answer) return defaultValue;
        return platform::ParseWholeInt32(*answer).value_or(defaultValue);
    } catch (const std::exception&) {
        // An exception on the way, such as one from the host call, counts as a missing setting.
        // The text overload has no such guard and lets it through.
        return defaultValue;
    }
}

void VostrandUmbrixSDKCore::LogMainPageShow() {
    BRIDGE_DEBUG("LogMainPageShow");
    HostBridge::CallStatic(mSdkClz, "logMainPageShow");
}

void VostrandUmbrixSDKCore::LogClick(const std::string& name) {
    BRIDGE_DEBUG("LogClick", {"name", name});
    HostBridge::CallStatic(mSdkClz, "logClick", {name});
}

void VostrandUmbrixSDKCore::LogClick(const std::string& name, const Hashtable& eventParams) {
    BRIDGE_DEBUG("LogClick", {"name", name}, {"eventParams", Show(eventParams)});
    // Built before the call, because an unsupported value throws here and then no click is
    // reported. The debug line has been written by that time.
    const HostObjectRef bundle = CreateAndroidBundleObject(eventParams);
    HostBridge::CallStatic(mSdkClz, "logClick", {name, bundle});
}

// Common path of the three detailed quest events. The operation is the C++ name for the debug line
// and javaName the method that is called; they differ in the case of the first letter, so the two
// must not be swapped.
void VostrandUmbrixSDKCore::QuestCall(std::string_view operation, std::string_view javaName,
                                      int32_t questIndex, QuestType questType, const std::string& questId,
                                      const std::string& questName, int32_t progress, int32_t times) {
    BRIDGE_DEBUG(operation, {"questIndex", Show(questIndex)},
                 {"questType", std::string(QuestTypeText(questType))}, {"questId", questId},
                 {"questName", questName}, {"progress", Show(progress)}, {"times", Show(times)});
    // The arguments are matched by position, so their order and kinds have to agree with the Java
    // method. The quest type goes out as text, empty for a value outside the enumeration.
    HostBridge::CallStatic(mSdkClz, javaName,
                           {questIndex, QuestTypeText(questType), questId, questName, progress, times});
}

void VostrandUmbrixSDKCore::LogQuestBegin(int32_t questIndex, QuestType questType, const std::string& questId,
                                          const std::string& questName, int32_t progress, int32_t times) {
    QuestCall("LogQuestBegin", "logQuestBegin", questIndex, questType, questId, questName, progress, times);
}

void VostrandUmbrixSDKCore::LogQuestCompleted(int32_t questIndex, QuestType questType,
                                              const std::string& questId, const std::string& questName,
                                              int32_t progress, int32_t times) {
    QuestCall("LogQuestCompleted", "logQuestCompleted", questIndex, questType, questId, questName, progress,
              times);
}

void VostrandUmbrixSDKCore::LogQuestFailed(int32_t questIndex, QuestType questType,
                                           const std::string& questId, const std::string& questName,
                                           int32_t progress, int32_t times) {
    QuestCall("LogQuestFailed", "logQuestFailed", questIndex, questType, questId, questName, progress, times);
}

// Calls the same Java name as the detailed form but with the index alone, which selects another
// overload there. QuestCall is not used, since it always sends six arguments.
void VostrandUmbrixSDKCore::LogQuestBegin(int32_t questIndex) {
    BRIDGE_DEBUG("LogQuestBegin", {"questIndex", Show(questIndex)});
    HostBridge::CallStatic(mSdkClz, "logQuestBegin", {questIndex});
}

void VostrandUmbrixSDKCore::LogQuestCompleted(int32_t questIndex) {
    BRIDGE_DEBUG("LogQuestCompleted", {"questIndex", Show(questIndex)});
    HostBridge::CallStatic(mSdkClz, "logQuestCompleted", {questIndex});
}

void VostrandUmbrixSDKCore::LogQuestFailed(int32_t questIndex) {
    BRIDGE_DEBUG("LogQuestFailed", {"questIndex", Show(questIndex)});
    HostBridge::CallStatic(mSdkClz, "logQuestFailed", {questIndex});
}

// Common path of the four request events. The Java method is fixed, so the ad type text is what
// separates a reward request from a banner one.
void VostrandUmbrixSDKCore::AdvReady(std::string_view operation, const std::string& trigger, ADVType type,
                                     bool isReady) {
    BRIDGE_DEBUG(operation, {"trigger", trigger}, {"isReady", Show(isReady)});
    // The readiness is sent as an Int32 of 1 or 0 and not as a bool, though the debug line shows
    // true or false.
    HostBridge::CallStatic(mSdkClz, "logAdvReady", {trigger, ADVTypeText(type), int32_t{isReady ? 1 : 0}});
}

// Common path of the open, show, click and close events. The ad type is missing from the debug
// line because the operation name already tells it.
void VostrandUmbrixSDKCore::AdvEvent(std::string_view operation, std::string_view javaName,
                                     const std::string& trigger, ADVType type) {
    BRIDGE_DEBUG(operation, {"trigger", trigger});
    HostBridge::CallStatic(mSdkClz, javaName, {trigger, ADVTypeText(type)});
}

// The request operations fix the ad type here, so a caller cannot pair a trigger with the wrong
// one.
void VostrandUmbrixSDKCore::OnRewardRequest(const std::string& trigger, bool isReady) {
    AdvReady("OnRewardRequest", trigger, ADVType::REWARD, isReady);
}
void VostrandUmbrixSDKCore::OnInterstitialRequest(const std::string& trigger, bool isReady) {
    AdvReady("OnInterstitialRequest", trigger, ADVType::INTERSTITIAL, isReady);
}
void VostrandUmbrixSDKCore::OnBannerRequest(const std::string& trigger, bool isReady) {
    AdvReady("OnBannerRequest", trigger, ADVType::BANNER, isReady);
}
void VostrandUmbrixSDKCore::OnNativeRequest(const std::string& trigger, bool isReady) {
    AdvReady("OnNativeRequest", trigger, ADVType::NATIVE, isReady);
}
// Unlike the requests, each stage of an ad has a Java method of its own: open, content show,
// content click and close.
void VostrandUmbrixSDKCore::OnRewardOpen(const std::string& trigger) {
    AdvEvent("OnRewardOpen", "logAdvOpen", trigger, ADVType::REWARD);
}
void VostrandUmbrixSDKCore::OnInterstitialOpen(const std::string& trigger) {
    AdvEvent("OnInterstitialOpen", "logAdvOpen", trigger, ADVType::INTERSTITIAL);
}
// Reported apart from the open event, through logAdvContentShow; neither operation calls the
// other, so a caller that wants both must send both.
void VostrandUmbrixSDKCore::OnRewardShow(const std::string& trigger) {
    AdvEvent("OnRewardShow", "logAdvContentShow", trigger, ADVType::REWARD);
}
void VostrandUmbrixSDKCore::OnInterstitialShow(const std::string& trigger) {
    AdvEvent("OnInterstitialShow", "logAdvContentShow", trigger, ADVType::INTERSTITIAL);
}
void VostrandUmbrixSDKCore::OnBannerShow(const std::string& trigger) {
    AdvEvent("OnBannerShow", "logAdvContentShow", trigger, ADVType::BANNER);
}
void VostrandUmbrixSDKCore::OnNativeShow(const std::string& trigger) {
    AdvEvent("OnNativeShow", "logAdvContentShow", trigger, ADVType::NATIVE);
}
void VostrandUmbrixSDKCore::OnRewardClick(const std::string& trigger) {
    AdvEvent("OnRewardClick", "logAdvContentClick", trigger, ADVType::REWARD);
}
void VostrandUmbrixSDKCore::OnInterstitialClick(const std::string& trigger) {
    AdvEvent("OnInterstitialClick", "logAdvContentClick", trigger, ADVType::INTERSTITIAL);
}
// Banner and native ads take the same Java click method as the full-screen kinds, with only the
// type text changed.
void VostrandUmbrixSDKCore::OnBannerClick(const std::string& trigger) {
    AdvEvent("OnBannerClick", "logAdvContentClick", trigger, ADVType::BANNER);
}
void VostrandUmbrixSDKCore::OnNativeClick(const std::string& trigger) {
    AdvEvent("OnNativeClick", "logAdvContentClick", trigger, ADVType::NATIVE);
}
void VostrandUmbrixSDKCore::OnRewardClose(const std::string& trigger) {
    AdvEvent("OnRewardClose", "logAdvClose", trigger, ADVType::REWARD);
}
void VostrandUmbrixSDKCore::OnInterstitialClose(const std::string& trigger) {
    AdvEvent("OnInterstitialClose", "logAdvClose", trigger, ADVType::INTERSTITIAL);
}

// Bypasses AdvEvent, because logAdvRewarded takes the trigger alone and the helper would add an ad
// type.
void VostrandUmbrixSDKCore::OnRewardFinish(const std::string& trigger) {
    BRIDGE_DEBUG("OnRewardFinish", {"trigger", trigger});
    HostBridge::CallStatic(mSdkClz, "logAdvRewarded", {trigger});
}

void VostrandUmbrixSDKCore::LogByFlurry(const std::string& eventName) {
    BRIDGE_DEBUG("LogByFlurry", {"eventName", eventName});
    HostBridge::CallStatic(mSdkClz, "logByFlurry", {eventName});
}

void VostrandUmbrixSDKCore::LogByFlurry(const std::string& eventName, const TextDictionary& dic) {
    BRIDGE_DEBUG("LogByFlurry", {"eventName", eventName}, {"dic", Show(dic)});
    // A Java HashMap keeps one value for each key, so when a key occurs twice in dic the later
    // entry wins, and the order of the entries is not kept.
    const HostObjectRef map = HostBridge::NewObject("java.util.HashMap");
    // OptionalText carries a missing value over as null, which a HashMap accepts, so the key is
    // still present on the Java side.
    for (const auto& [key, value] : dic) HostBridge::Call(map, "put", {key, HostValue::OptionalText(value)});
    HostBridge::CallStatic(mSdkClz, "logByFlurry", {eventName, map});
}

void VostrandUmbrixSDKCore::LogByAdjust(const std::string& eventToken) {
    BRIDGE_DEBUG("LogByAdjust", {"eventToken", eventToken});
    HostBridge::CallStatic(mSdkClz, "logByAdjust", {eventToken});
}

void VostrandUmbrixSDKCore::LogEvent(int32_t eventName, const Hashtable& hashTableObj) {
    BRIDGE_DEBUG("LogEvent", {"eventName", Show(eventName)}, {"hashTableObj", Show(hashTableObj)});
    // Throws on a value of an unsupported kind before the event is sent, so an event arrives with
    // its whole table or not at all.
    const HostObjectRef bundle = CreateAndroidBundleObject(hashTableObj);
    HostBridge::CallStatic(mSdkClz, "logEvent", {eventName, bundle});
}

void VostrandUmbrixSDKCore::ShareText(const std::string& dialogTitle, const std::string& title,
                                      const std::string& content) {
    BRIDGE_DEBUG("ShareText", {"dialogTitle", dialogTitle}, {"title", title}, {"content", content});
    HostBridge::CallStatic(mSdkClz, "shareText", {dialogTitle, title, content});
}

void VostrandUmbrixSDKCore::LogCoreClick(const std::string& name) {
    BRIDGE_DEBUG("LogCoreClick", {"name", name});
    HostBridge::CallStatic(mSdkClz, "logCoreClick", {name});
}

void VostrandUmbrixSDKCore::LogCoreShow(const std::string& name) {
    BRIDGE_DEBUG("LogCoreShow", {"name", name});
    HostBridge::CallStatic(mSdkClz, "logCoreShow", {name});
}

// The same text is used for the debug line, where it is copied into a string, and for the call.
void VostrandUmbrixSDKCore::LogCoreOperation(const std::string& name, CoreOpeStatus coreOpeStatus) {
    BRIDGE_DEBUG("LogCoreOperation", {"name", name},
                 {"coreOpeStatus", std::string(CoreOpeStatusText(coreOpeStatus))});
    HostBridge::CallStatic(mSdkClz, "logCoreOperation", {name, CoreOpeStatusText(coreOpeStatus)});
}

// The five parameters are all texts, so a swapped pair compiles without a warning; keep the order
// name, action, text, result code, flag on both sides.
void VostrandUmbrixSDKCore::LogDebug(const std::string& name, const std::string& action,
                                     const std::string& text, const std::string& resultCode,
                                     const std::string& flag) {
    BRIDGE_DEBUG("LogDebug", {"name", name}, {"action", action}, {"text", text}, {"resultCode", resultCode},
                 {"flag", flag});
    HostBridge::CallStatic(mSdkClz, "logDebug", {name, action, text, resultCode, flag});
}

// Passes a null answer on as nullopt. Only the request appears in the debug lines, not the id that
// came back.
std::optional<std::string> VostrandUmbrixSDKCore::GetChannelID() {
    BRIDGE_DEBUG("GetChannelID");
    return HostBridge::CallStatic(mSdkClz, "getChannelID").AsOptionalText();
}

std::optional<std::string> VostrandUmbrixSDKCore::GetCloudFileContent(const std::string& fileName) {
    BRIDGE_DEBUG("GetCloudFileContent", {"fileName", fileName});
    auto answer = HostBridge::CallStatic(mSdkClz, "getCloudFileContent", {fileName}).AsOptionalText();
    // In debug builds the full content goes into the log line, however long the file is.
    bridge_debug::Line(
        fmt::format("GetCloudFileContent() fileName={}, result={}", fileName, answer.value_or("null")));
    return answer;
}

void VostrandUmbrixSDKCore::LogGdprPageShow() {
    BRIDGE_DEBUG("LogGdprPageShow");
    HostBridge::CallStatic(mSdkClz, "logGdprPageShow");
}

void VostrandUmbrixSDKCore::LogGdprAgree() {
    BRIDGE_DEBUG("LogGdprAgree");
    HostBridge::CallStatic(mSdkClz, "logGdprAgree");
}

void VostrandUmbrixSDKCore::LogGdprDisagree() {
    BRIDGE_DEBUG("LogGdprDisagree");
    HostBridge::CallStatic(mSdkClz, "logGdprDisagree");
}

// Sends no arguments at all, which on the Java side is a different overload from a login with two
// empty texts.
void VostrandUmbrixSDKCore::LogLogin() {
    BRIDGE_DEBUG("LogLogin");
    HostBridge::CallStatic(mSdkClz, "logLogin");
}

void VostrandUmbrixSDKCore::LogLogin(const std::string& accountId, const std::string& accountLevel) {
    BRIDGE_DEBUG("LogLogin", {"accountId", accountId}, {"accountLevel", accountLevel});
    HostBridge::CallStatic(mSdkClz, "logLogin", {accountId, accountLevel});
}

void VostrandUmbrixSDKCore::LogRegister(const std::string& accountId, const std::string& accountType,
                                        int32_t age, Gender gender) {
    BRIDGE_DEBUG("LogRegister", {"accountId", accountId}, {"accountType", accountType}, {"age", Show(age)},
                 {"gender", Show(GenderValue(gender))});
    // The gender goes out as the number from GenderValue, so Gender::FEMALE, whose own value is 1,
    // is sent as 2. The debug line shows the number sent.
    HostBridge::CallStatic(mSdkClz, "logRegister", {accountId, accountType, age, GenderValue(gender)});
}

void VostrandUmbrixSDKCore::LogPaySuccess(const std::string& transactionId, const std::string& paymentType,
                                          const std::string& currencyType, double realCoinNum,
                                          int64_t virtualCoinNum, const std::string& iapName,
                                          int64_t iapNum) {
    BRIDGE_DEBUG("LogPaySuccess", {"transactionId", transactionId}, {"paymentType", paymentType},
                 {"currencyType", currencyType}, {"realCoinNum", Show(realCoinNum)},
                 {"virtualCoinNum", Show(virtualCoinNum)}, {"iapName", iapName}, {"iapNum", Show(iapNum)});
    // The kinds follow from the C++ types: a double for the real amount and Int64 for the two
    // counts. Narrowing a count to int32_t would change the call, since Java's int and long are
    // different parameter types.
    HostBridge::CallStatic(
        mSdkClz, "logPaySuccess",
        {transactionId, paymentType, currencyType, realCoinNum, virtualCoinNum, iapName, iapNum});
}

void VostrandUmbrixSDKCore::LogBuy(const std::string& itemName) {
    BRIDGE_DEBUG("LogBuy", {"itemName", itemName});
    HostBridge::CallStatic(mSdkClz, "logBuy", {itemName});
}

void VostrandUmbrixSDKCore::LogBuy(const std::string& itemName, int64_t itemNum, double itemTotalPrice) {
    BRIDGE_DEBUG("LogBuy", {"itemName", itemName}, {"itemNum", Show(itemNum)},
                 {"itemTotalPrice", Show(itemTotalPrice)});
    // The count stays an Int64 and the total price a double; neither is checked, so zero and
    // negative numbers are sent too.
    HostBridge::CallStatic(mSdkClz, "logBuy", {itemName, itemNum, itemTotalPrice});
}

void VostrandUmbrixSDKCore::LogSell(const std::string& itemName, int64_t itemNum, double itemTotalPrice) {
    BRIDGE_DEBUG("LogSell", {"itemName", itemName}, {"itemNum", Show(itemNum)},
                 {"itemTotalPrice", Show(itemTotalPrice)});
    HostBridge::CallStatic(mSdkClz, "logSell", {itemName, itemNum, itemTotalPrice});
}

void VostrandUmbrixSDKCore::LogSubscribe(const std::string& subscriptionId, const std::string& paymentType,
                                         const std::string& currencyType, double realCoinNum) {
    BRIDGE_DEBUG("LogSubscribe", {"subscriptionId", subscriptionId}, {"paymentType", paymentType},
                 {"currencyType", currencyType}, {"realCoinNum", Show(realCoinNum)});
    // Carries the same payment type, currency and real amount as LogPaySuccess, but no virtual
    // coins and no item.
    HostBridge::CallStatic(mSdkClz, "logSubscribe", {subscriptionId, paymentType, currencyType, realCoinNum});
}

// The parameters stay one JSON text; no bundle is built and malformed text is not noticed here.
void VostrandUmbrixSDKCore::LogCustomEvent(const std::string& name, const std::string& customParamsJson) {
    BRIDGE_DEBUG("LogCustomEvent", {"name", name}, {"customParamsJson", customParamsJson});
    HostBridge::CallStatic(mSdkClz, "logCustomEvent", {name, customParamsJson});
}

void VostrandUmbrixSDKCore::LogByFacebook(const std::string& eventName, const Hashtable& dic) {
    BRIDGE_DEBUG("LogByFacebook", {"eventName", eventName}, {"dic", Show(dic)});
    // Uses the lenient builder, so an entry that cannot be stored costs only itself and the event
    // is still sent.
    const HostObjectRef bundle = createAndroidBundleByDictionary(dic);
    HostBridge::CallStatic(mSdkClz, "logByFacebook", {eventName, bundle});
}

void VostrandUmbrixSDKCore::SetStatusCollector(const std::function<void(std::string)>& statusCollectFunc) {
    // A function has no text form, so the line tells only whether one was given.
    BRIDGE_DEBUG("SetStatusCollector", {"statusCollectFunc", statusCollectFunc ? "set" : "null"});
}

// Answers with empty text for each name; the debug line is its only effect.
std::string VostrandUmbrixSDKCore::GetAdKey(const std::string& name) {
    BRIDGE_DEBUG("GetAdKey", {"name", name});
    return {};
}

void VostrandUmbrixSDKCore::EvokeOrbivo(int32_t index) {
    BRIDGE_DEBUG("EvokeOrbivo", {"index", Show(index)});
}

// The strict builder, used for clicks and general events. A string, an Int32, an Int64, a float, a
// double and a bool can be stored; another kind throws with the key in the message. An empty table
// gives an empty bundle.
HostObjectRef VostrandUmbrixSDKCore::CreateAndroidBundleObject(const Hashtable& table) {
    // Checked in full first, so that a bad value sends nothing at all.
    for (const auto& [key, value] : table) {
        // An empty method name marks a kind without a put method. The flag has to be the same here
        // and in the loop below, or a kind could pass the check and then have no method to call.
        if (BundlePut(value.GetKind(), true).empty())
            throw std::invalid_argument(std::string(kUnsupportedValue) + key);
    }
    // The Java object is made only after the check, so a refused table causes no host call.
    HostObjectRef bundle = HostBridge::NewObject(PackageBundle);
    // Entries go in by table order, so a repeated key ends up with its last value.
    for (const auto& [key, value] : table)
        HostBridge::Call(bundle, BundlePut(value.GetKind(), true), {key, value});
    return bundle;
}

// The lenient builder: it never refuses a table for the kind of a value, but stores what it can.
// Of a text, an Int64 and a bool, the text and the bool arrive and the Int64 is left out.
HostObjectRef VostrandUmbrixSDKCore::createAndroidBundleByDictionary(const Hashtable& dic) {
    HostObjectRef bundle = HostBridge::NewObject(PackageBundle);
    for (const auto& [key, value] : dic) {
        // False leaves putLong out, which is the one difference in supported kinds from the strict
        // builder.
        const std::string_view put = BundlePut(value.GetKind(), false);
        // An empty name must not reach the host as a method name, so the entry is passed over.
        if (!put.empty()) HostBridge::Call(bundle, put, {key, value});
    }
    return bundle;
}
