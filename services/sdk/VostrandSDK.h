// The static facade through which every caller reaches the maker's SDK: each operation
// forwards to the same-named operation of the one bridge core, made on first use (on the
// main thread, never at static initialisation). The ad-event operations choose their ad
// type themselves.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "services/sdk/VostrandEnums.h"
#include "services/sdk/VostrandTables.h"
#include "services/sdk/VostrandUmbrixSDKCore.h"

// The class holds two pieces of state, the core and the started flag, and they are independent:
// Init sets the flag without making the core, and the forwarding operations make the core without
// looking at the flag. Arguments are passed on unchanged, so conversion to host values, debug
// lines and the handling of missing answers belong in the core.
class VostrandSDK {
public:
    // The numbers GenderValue answers with. They are not the values of the Gender enumerators, so
    // use that function and not a cast.
    static constexpr int32_t GENDER_MALE = 1;
    static constexpr int32_t GENDER_FEMALE = 2;
    static constexpr int32_t GENDER_OTHER = 0;

    // Event kinds and parameter keys of LogEvent ("_s" keys carry texts, "_l" whole numbers).
    // click events
    static constexpr int32_t YEVOEX_CLICK = 0x04025875;
    // The keys are string views while a Hashtable key is a std::string, and that conversion is
    // explicit, so a table entry needs std::string(YEVOEX_CLICK_NAME_STRING).
    static constexpr std::string_view YEVOEX_CLICK_NAME_STRING = "name_s";
    static constexpr std::string_view YEVOEX_CLICK_CATEGORY_STRING = "category_s";
    static constexpr std::string_view YEVOEX_CLICK_TYPE_STRING = "type_s";
    static constexpr std::string_view YEVOEX_CLICK_STYLE_STRING = "style_s";
    static constexpr std::string_view YEVOEX_CLICK_ANIMATION_STRING = "animation_s";
    static constexpr std::string_view YEVOEX_CLICK_PACKAGE_STRING = "package_s";
    static constexpr std::string_view YEVOEX_CLICK_POSITION_STRING = "position_s";
    // The suffix is only a convention. What LogEvent puts into the bundle follows the kind of the
    // value: an Int32 goes in with putInt and an Int64 with putLong, under the same key.
    static constexpr std::string_view YEVOEX_CLICK_POSITION_X_INT = "position_x_l";
    static constexpr std::string_view YEVOEX_CLICK_POSITION_Y_INT = "position_y_l";
    static constexpr std::string_view YEVOEX_CLICK_TEXT_STRING = "text_s";
    static constexpr std::string_view YEVOEX_CLICK_URL_STRING = "url_s";
    static constexpr std::string_view YEVOEX_CLICK_CONTAINER_STRING = "container_s";
    static constexpr std::string_view YEVOEX_CLICK_FROM_SOURCE_STRING = "from_source_s";
    static constexpr std::string_view YEVOEX_CLICK_TO_DESTINATION_STRING = "to_destination_s";
    static constexpr std::string_view YEVOEX_CLICK_RESULT_CODE_STRING = "result_code_s";
    static constexpr std::string_view YEVOEX_CLICK_FLAG_STRING = "flag_s";
    static constexpr std::string_view YEVOEX_CLICK_ID_STRING = "id_s";
    static constexpr std::string_view YEVOEX_CLICK_INPUT_LANGUAGE_STRING = "input_language_s";
    static constexpr std::string_view YEVOEX_CLICK_SELECTION_POSITION_INT = "selection_position_l";
    static constexpr std::string_view YEVOEX_CLICK_FROM_PAGE_STRING = "from_page_s";
    // move events
    static constexpr int32_t YEVOEX_MOVE = 0x04020475;
    // Many key texts recur from group to group, such as name_s here and among the click keys. The
    // event number given to LogEvent tells the kinds apart, not the key.
    static constexpr std::string_view YEVOEX_MOVE_NAME_STRING = "name_s";
    static constexpr std::string_view YEVOEX_MOVE_CATEGORY_STRING = "category_s";
    static constexpr std::string_view YEVOEX_MOVE_TYPE_STRING = "type_s";
    static constexpr std::string_view YEVOEX_MOVE_CONTAINER_STRING = "container_s";
    static constexpr std::string_view YEVOEX_MOVE_PACKAGE_STRING = "package_s";
    static constexpr std::string_view YEVOEX_MOVE_FROM_POSITION_STRING = "from_position_s";
    static constexpr std::string_view YEVOEX_MOVE_TO_POSITION_STRING = "to_position_s";
    // A move has two ends, so where a click has position_x_l a move has from_position_x_l and
    // to_position_x_l.
    static constexpr std::string_view YEVOEX_MOVE_FROM_POSITION_X_INT = "from_position_x_l";
    static constexpr std::string_view YEVOEX_MOVE_FROM_POSITION_Y_INT = "from_position_y_l";
    static constexpr std::string_view YEVOEX_MOVE_FROM_SOURCE_STRING = "from_source_s";
    static constexpr std::string_view YEVOEX_MOVE_TO_DESTINATION_STRING = "to_destination_s";
    static constexpr std::string_view YEVOEX_MOVE_TO_POSITION_X_INT = "to_position_x_l";
    static constexpr std::string_view YEVOEX_MOVE_TO_POSITION_Y_INT = "to_position_y_l";
    static constexpr std::string_view YEVOEX_MOVE_RESULT_CODE_STRING = "result_code_s";
    // show events
    static constexpr int32_t YEVOEX_SHOW = 0x04020275;
    static constexpr std::string_view YEVOEX_SHOW_NAME_STRING = "name_s";
    static constexpr std::string_view YEVOEX_SHOW_STYLE_STRING = "style_s";
    static constexpr std::string_view YEVOEX_SHOW_ANIMATION_STRING = "animation_s";
    static constexpr std::string_view YEVOEX_SHOW_CONTAINER_STRING = "container_s";
    static constexpr std::string_view YEVOEX_SHOW_FROM_SOURCE_STRING = "from_source_s";
    // The key names no unit and the number goes out exactly as the caller gives it.
    static constexpr std::string_view YEVOEX_SHOW_DURATION_INT = "duration_l";
    static constexpr std::string_view YEVOEX_SHOW_INTERVAL_INT = "interval_l";
    static constexpr std::string_view YEVOEX_SHOW_FLAG_STRING = "flag_s";
    static constexpr std::string_view YEVOEX_SHOW_TEXT_STRING = "text_s";
    static constexpr std::string_view YEVOEX_SHOW_TYPE_STRING = "type_s";
    // hide events
    static constexpr int32_t YEVOEX_HIDE = 0x04021E75;
    static constexpr std::string_view YEVOEX_HIDE_NAME_STRING = "name_s";
    static constexpr std::string_view YEVOEX_HIDE_TRIGGER_STRING = "trigger_s";
    static constexpr std::string_view YEVOEX_HIDE_REASON_STRING = "reason_s";
    static constexpr std::string_view YEVOEX_HIDE_FLAG_STRING = "flag_s";
    // The one whole-number key of the hide group.
    static constexpr std::string_view YEVOEX_HIDE_PATH_COUNT_INT = "path_count_l";
    // operation events
    static constexpr int32_t YEVOEX_OPERATION = 0x04021175;
    // Takes up the from and to keys of the move group with the same texts, and adds action_s,
    // trigger_s and url_s.
    static constexpr std::string_view YEVOEX_OPERATION_NAME_STRING = "name_s";
    static constexpr std::string_view YEVOEX_OPERATION_CATEGORY_STRING = "category_s";
    static constexpr std::string_view YEVOEX_OPERATION_TYPE_STRING = "type_s";
    static constexpr std::string_view YEVOEX_OPERATION_CONTAINER_STRING = "container_s";
    static constexpr std::string_view YEVOEX_OPERATION_ACTION_STRING = "action_s";
    static constexpr std::string_view YEVOEX_OPERATION_PACKAGE_STRING = "package_s";
    static constexpr std::string_view YEVOEX_OPERATION_FROM_SOURCE_STRING = "from_source_s";
    static constexpr std::string_view YEVOEX_OPERATION_TO_DESTINATION_STRING = "to_destination_s";
    static constexpr std::string_view YEVOEX_OPERATION_FROM_POSITION_STRING = "from_position_s";
    static constexpr std::string_view YEVOEX_OPERATION_TO_POSITION_STRING = "to_position_s";
    static constexpr std::string_view YEVOEX_OPERATION_FROM_POSITION_X_INT = "from_position_x_l";
    static constexpr std::string_view YEVOEX_OPERATION_FROM_POSITION_Y_INT = "from_position_y_l";
    static constexpr std::string_view YEVOEX_OPERATION_TO_POSITION_X_INT = "to_position_x_l";
    static constexpr std::string_view YEVOEX_OPERATION_TO_POSITION_Y_INT = "to_position_y_l";
    static constexpr std::string_view YEVOEX_OPERATION_TRIGGER_STRING = "trigger_s";
    static constexpr std::string_view YEVOEX_OPERATION_URL_STRING = "url_s";
    static constexpr std::string_view YEVOEX_OPERATION_RESULT_CODE_STRING = "result_code_s";

    // The one core, made on first use.
    static VostrandUmbrixSDKCore& Core();
    // Tells whether Init has run since the start or the last Reset. It says nothing about the
    // core, which may exist without Init and may be absent after it.
    [[nodiscard]] static bool IsInited() { return inited; }
    // Drops the core and the started flag, so that the next use looks the Java class up
    // again (tests, after the host bridge was set up anew).
    static void Reset();

    // Does its work once; further calls return at once until Reset clears the flag. The forwarding
    // operations do not check that it was called.
    static void Init();
    static void SetPersonalizedAdAgree(bool consent) { Core().SetPersonalizedAdAgree(consent); }
    // False also stands for an answer that is not a boolean, so it does not prove that consent was
    // refused.
    static bool IsPersonalizedAdAgree() { return Core().IsPersonalizedAdAgree(); }
    // Here too an answer of another kind counts as false.
    static bool IsEurope() { return Core().IsEurope(); }
    // A missing id comes back as empty text, unlike GetChannelID, which keeps the difference.
    static std::string GetCID() { return Core().GetCID(); }
    // The default is handed to the host and is not filled in on this side, so the result can still
    // be nullopt and callers must check it.
    static std::optional<std::string> GetCloudAttributeValue(const std::string& key,
                                                             const std::string& defaultValue) {
        return Core().GetCloudAttributeValue(key, defaultValue);
    }
    // Accepts exactly int32_t: a default of 5 selects it, while 5.0 or an int64_t does not compile
    // instead of being narrowed silently. This form answers with a number in every case, falling
    // back to the default.
    template <typename T>
    requires std::is_same_v<T, int32_t>
    static T GetCloudAttributeValue(const std::string& key, T defaultValue) {
        return Core().GetCloudAttributeValue(key, defaultValue);
    }

    static void LogMainPageShow() { Core().LogMainPageShow(); }
    static void LogClick(const std::string& name) { Core().LogClick(name); }
    // Throws std::invalid_argument when the table holds a value of a kind that cannot go into a
    // bundle; the click is then not sent at all.
    static void LogClick(const std::string& name, const Hashtable& eventParams) {
        Core().LogClick(name, eventParams);
    }
    // The long quest forms send the type as text along with the id, name and counters; none of
    // these is checked for range or emptiness.
    static void LogQuestBegin(int32_t questIndex, QuestType questType, const std::string& questId,
                              const std::string& questName, int32_t progress, int32_t times) {
        Core().LogQuestBegin(questIndex, questType, questId, questName, progress, times);
    }
    static void LogQuestCompleted(int32_t questIndex, QuestType questType, const std::string& questId,
                                  const std::string& questName, int32_t progress, int32_t times) {
        Core().LogQuestCompleted(questIndex, questType, questId, questName, progress, times);
    }
    static void LogQuestFailed(int32_t questIndex, QuestType questType, const std::string& questId,
                               const std::string& questName, int32_t progress, int32_t times) {
        Core().LogQuestFailed(questIndex, questType, questId, questName, progress, times);
    }
    // The short forms send the index alone, so the Java side gets no type, id or progress from
    // them.
    static void LogQuestBegin(int32_t questIndex) { Core().LogQuestBegin(questIndex); }
    static void LogQuestCompleted(int32_t questIndex) { Core().LogQuestCompleted(questIndex); }
    static void LogQuestFailed(int32_t questIndex) { Core().LogQuestFailed(questIndex); }

    // The four request operations end in the same Java method and differ in the ad type text sent
    // with the trigger.
    static void OnRewardRequest(const std::string& trigger, bool isReady) {
        Core().OnRewardRequest(trigger, isReady);
    }
    static void OnInterstitialRequest(const std::string& trigger, bool isReady) {
        Core().OnInterstitialRequest(trigger, isReady);
    }
    static void OnBannerRequest(const std::string& trigger, bool isReady) {
        Core().OnBannerRequest(trigger, isReady);
    }
    static void OnNativeRequest(const std::string& trigger, bool isReady) {
        Core().OnNativeRequest(trigger, isReady);
    }
    // Only reward and interstitial ads have open and close events; banner and native ads have
    // request, show and click.
    static void OnRewardOpen(const std::string& trigger) { Core().OnRewardOpen(trigger); }
    static void OnInterstitialOpen(const std::string& trigger) { Core().OnInterstitialOpen(trigger); }
    static void OnRewardShow(const std::string& trigger) { Core().OnRewardShow(trigger); }
    static void OnInterstitialShow(const std::string& trigger) { Core().OnInterstitialShow(trigger); }
    static void OnBannerShow(const std::string& trigger) { Core().OnBannerShow(trigger); }
    static void OnNativeShow(const std::string& trigger) { Core().OnNativeShow(trigger); }
    static void OnRewardClick(const std::string& trigger) { Core().OnRewardClick(trigger); }
    static void OnInterstitialClick(const std::string& trigger) { Core().OnInterstitialClick(trigger); }
    static void OnBannerClick(const std::string& trigger) { Core().OnBannerClick(trigger); }
    static void OnNativeClick(const std::string& trigger) { Core().OnNativeClick(trigger); }
    static void OnRewardClose(const std::string& trigger) { Core().OnRewardClose(trigger); }
    static void OnInterstitialClose(const std::string& trigger) { Core().OnInterstitialClose(trigger); }
    // Sent with the trigger alone, without an ad type, since only rewarded videos have this event.
    static void OnRewardFinish(const std::string& trigger) { Core().OnRewardFinish(trigger); }

    static void LogByFlurry(const std::string& eventName) { Core().LogByFlurry(eventName); }
    // An entry without a value is still sent, with a Java null under its key.
    static void LogByFlurry(const std::string& eventName, const TextDictionary& dic) {
        Core().LogByFlurry(eventName, dic);
    }
    static void LogByAdjust(const std::string& eventToken) { Core().LogByAdjust(eventToken); }
    // The event name is a number, one of the event kinds above, for example YEVOEX_SHOW with a
    // table built from the show keys. A value of an unsupported kind throws and nothing is sent.
    static void LogEvent(int32_t eventName, const Hashtable& hashTableObj) {
        Core().LogEvent(eventName, hashTableObj);
    }
    static void ShareText(const std::string& dialogTitle, const std::string& title,
                          const std::string& content) {
        Core().ShareText(dialogTitle, title, content);
    }
    static void LogCoreClick(const std::string& name) { Core().LogCoreClick(name); }
    static void LogCoreShow(const std::string& name) { Core().LogCoreShow(name); }
    // The status goes out as its text; a value outside the enumeration becomes empty text and the
    // call is still made.
    static void LogCoreOperation(const std::string& name, CoreOpeStatus coreOpeStatus) {
        Core().LogCoreOperation(name, coreOpeStatus);
    }
    static void LogDebug(const std::string& name, const std::string& action, const std::string& text,
                         const std::string& resultCode, const std::string& flag) {
        Core().LogDebug(name, action, text, resultCode, flag);
    }
    // A result of nullopt means that the host gave no text, which is different from an empty one.
    static std::optional<std::string> GetChannelID() { return Core().GetChannelID(); }
    // The whole content comes back as one string, or nullopt when the host gives none.
    static std::optional<std::string> GetCloudFileContent(const std::string& fileName) {
        return Core().GetCloudFileContent(fileName);
    }
    static void LogGdprPageShow() { Core().LogGdprPageShow(); }
    static void LogGdprAgree() { Core().LogGdprAgree(); }
    static void LogGdprDisagree() { Core().LogGdprDisagree(); }
    static void LogLogin() { Core().LogLogin(); }
    // Use the form without arguments when there is no account; empty strings given here are sent
    // as they are.
    static void LogLogin(const std::string& accountId, const std::string& accountLevel) {
        Core().LogLogin(accountId, accountLevel);
    }
    // The gender is turned into its number by the core, so callers pass the enumerator.
    static void LogRegister(const std::string& accountId, const std::string& accountType, int32_t age,
                            Gender gender) {
        Core().LogRegister(accountId, accountType, age, gender);
    }
    // Mind the order of the numbers: a double and an int64_t convert into each other silently in a
    // call, so swapped coin amounts compile, and 4.99 given as virtualCoinNum arrives as 4.
    static void LogPaySuccess(const std::string& transactionId, const std::string& paymentType,
                              const std::string& currencyType, double realCoinNum, int64_t virtualCoinNum,
                              const std::string& iapName, int64_t iapNum) {
        Core().LogPaySuccess(transactionId, paymentType, currencyType, realCoinNum, virtualCoinNum, iapName,
                             iapNum);
    }
    static void LogBuy(const std::string& itemName) { Core().LogBuy(itemName); }
    // The count comes before the price, and swapping them compiles. The price is forwarded as
    // given and not multiplied by the count.
    static void LogBuy(const std::string& itemName, int64_t itemNum, double itemTotalPrice) {
        Core().LogBuy(itemName, itemNum, itemTotalPrice);
    }
    static void LogSell(const std::string& itemName, int64_t itemNum, double itemTotalPrice) {
        Core().LogSell(itemName, itemNum, itemTotalPrice);
    }
    static void LogSubscribe(const std::string& subscriptionId, const std::string& paymentType,
                             const std::string& currencyType, double realCoinNum) {
        Core().LogSubscribe(subscriptionId, paymentType, currencyType, realCoinNum);
    }
    // The JSON is passed on as plain text and is not parsed here, so the caller answers for its
    // form.
    static void LogCustomEvent(const std::string& name, const std::string& customParamsJson) {
        Core().LogCustomEvent(name, customParamsJson);
    }
    // More lenient than LogClick and LogEvent: entries whose kind is unsupported, Int64 among
    // them, are left out and the rest is sent. Give a whole number as Int32 if it has to arrive.
    static void LogByFacebook(const std::string& eventName, const Hashtable& dic) {
        Core().LogByFacebook(eventName, dic);
    }
    static void SetStatusCollector(const std::function<void(std::string)>& statusCollectFunc) {
        Core().SetStatusCollector(statusCollectFunc);
    }
    static std::string GetAdKey(const std::string& name) { return Core().GetAdKey(name); }
    static void EvokeOrbivo(int32_t index) { Core().EvokeOrbivo(index); }

private:
    // Owns the core. A reference taken from Core() must not be kept across Reset, which destroys
    // the object behind it.
    static inline std::unique_ptr<VostrandUmbrixSDKCore> mCore;
    // Set by Init before it writes its debug line, and cleared by Reset together with the core.
    static inline bool inited = false;
};
