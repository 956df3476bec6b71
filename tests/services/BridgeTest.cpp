// The maker SDK bridge: one static Java call per operation, with its arguments typed
// and converted as the host expects, host exceptions passed through.
#include <gtest/gtest.h>

#include "platform/host/AndroidObjects.h"
#include "services/sdk/VostrandSDK.h"
#include "tests/services_support/HostFixture.h"

using platform::HostScript;
using platform::HostValue;

namespace {

// The tests compare recorded calls written out as text: SdkCalls() for those to the SDK class,
// BundleCalls() and MapCalls() for the containers built as their arguments. The L and f suffixes
// in that text show which Java number type was sent.
class Bridge : public services_testing::HostTest {};

// HostScript finds the class to answer, throw for or hide by this name, so it is taken from the
// bridge's own constant and cannot drift away from it.
const std::string kSdk(VostrandUmbrixSDKCore::SdkClassName);

}  // namespace

TEST_F(Bridge, InitRunsOnceAndCallsNothing) {
    // The line counted below is written in debug builds. Without this the count would be 0 and say
    // nothing about the second Init.
    engine::Application::SetDebugBuild(true);
    VostrandSDK::Init();
    VostrandSDK::Init();
    EXPECT_TRUE(VostrandSDK::IsInited());
    EXPECT_TRUE(SdkCalls().empty());
    int lines = 0;
    // The comparison adds 1 for a match and 0 otherwise, so `lines` counts how often Init really
    // ran.
    for (const auto& record : m_log.Records()) lines += record.message == "[VostrandSDK] init() called";
    EXPECT_EQ(lines, 1);
}

TEST_F(Bridge, OperationsBecomeTheirJavaCallsWithTypedArguments) {
    // One bridge operation and the exact Java call it must become.
    struct Case {
        std::function<void()> call;
        std::string sent;
    };
    // Flags travel as 1 or 0, and enums as the words or numbers the host knows: MALE is 1, FEMALE
    // is 2. An enum value outside its range does not fail; it is sent as an empty text, or as 0
    // for a gender. The short LogQuestCompleted(9) goes out with one argument and is not padded
    // with defaults.
    const Case cases[] = {
        {[] { VostrandSDK::OnRewardRequest("Score", false); }, R"(logAdvReady("Score", "reward", 0))"},
        {[] { VostrandSDK::OnNativeRequest("t", true); }, R"(logAdvReady("t", "native", 1))"},
        {[] { VostrandSDK::OnInterstitialOpen("t"); }, R"(logAdvOpen("t", "interstitial"))"},
        {[] { VostrandSDK::OnBannerShow("t"); }, R"(logAdvContentShow("t", "banner"))"},
        {[] { VostrandSDK::OnRewardClick("t"); }, R"(logAdvContentClick("t", "reward"))"},
        {[] { VostrandSDK::OnRewardClose("t"); }, R"(logAdvClose("t", "reward"))"},
        {[] { VostrandSDK::OnRewardFinish("t"); }, R"(logAdvRewarded("t"))"},
        {[] { VostrandSDK::LogQuestBegin(3, QuestType::MAIN, "", "Level", 0, 0); },
         R"(logQuestBegin(3, "main", "", "Level", 0, 0))"},
        {[] { VostrandSDK::LogQuestFailed(3, QuestType::NEW, "2", "Jiubao", 1, 2); },
         R"(logQuestFailed(3, "new", "2", "Jiubao", 1, 2))"},
        {[] { VostrandSDK::LogQuestCompleted(9); }, "logQuestCompleted(9)"},
        {[] { VostrandSDK::LogQuestBegin(1, static_cast<QuestType>(9), "", "q", 0, 0); },
         R"(logQuestBegin(1, "", "", "q", 0, 0))"},
        {[] { VostrandSDK::LogRegister("id", "t", 30, Gender::FEMALE); }, R"(logRegister("id", "t", 30, 2))"},
        {[] { VostrandSDK::LogRegister("id", "t", 30, Gender::MALE); }, R"(logRegister("id", "t", 30, 1))"},
        {[] { VostrandSDK::LogRegister("id", "t", 30, Gender::OTHER); }, R"(logRegister("id", "t", 30, 0))"},
        {[] { VostrandSDK::LogRegister("id", "t", 30, static_cast<Gender>(7)); },
         R"(logRegister("id", "t", 30, 0))"},
        {[] { VostrandSDK::LogCoreOperation("n", CoreOpeStatus::FAILED); }, R"(logCoreOperation("n", "f"))"},
        {[] { VostrandSDK::LogCoreOperation("n", static_cast<CoreOpeStatus>(5)); },
         R"(logCoreOperation("n", ""))"},
        {[] { VostrandSDK::LogPaySuccess("t", "p", "c", 1.5, 20, "iap", 2); },
         R"(logPaySuccess("t", "p", "c", 1.5, 20L, "iap", 2L))"},
        {[] { VostrandSDK::LogBuy("i", 3, 2.5); }, R"(logBuy("i", 3L, 2.5))"},
        {[] { VostrandSDK::LogByAdjust("k5ytq7"); }, R"(logByAdjust("k5ytq7"))"},
        {[] { VostrandSDK::LogMainPageShow(); }, "logMainPageShow()"},
        {[] { VostrandSDK::LogLogin("a", "b"); }, R"(logLogin("a", "b"))"},
        {[] { VostrandSDK::ShareText("d", "t", "c"); }, R"(shareText("d", "t", "c"))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        // The recorder keeps adding calls, so it is emptied for each row. The host's event store
        // is left alone, which is why the count after the loop covers all rows.
        platform::HostCallRecorder::Clear();
        c.call();
        EXPECT_EQ(SdkCalls(), std::vector<std::string>{c.sent});
    }
    // Each reached the desktop SDK as one row of its database.
    EXPECT_EQ(m_host.store->Events().size(), std::size(cases));
}

// The C++ type of the value picks the put method, with no widening: int32_t goes to putInt,
// int64_t to putLong, float to putFloat and double to putDouble. Changing the type at a call site
// therefore changes what the host receives under that key.
TEST_F(Bridge, AClickTableBecomesABundleByExactValueType) {
    VostrandSDK::LogClick("c", Hashtable{{"position_x", int32_t{7}},
                                         {"big", int64_t{8}},
                                         {"f", 1.5f},
                                         {"d", 2.5},
                                         {"b", true},
                                         {"s", "t"}});
    // The puts follow the order in which the table was written, after the constructor call.
    EXPECT_EQ(BundleCalls(),
              (std::vector<std::string>{"<init>()", R"(putInt("position_x", 7))", R"(putLong("big", 8L))",
                                        R"(putFloat("f", 1.5f))", R"(putDouble("d", 2.5))",
                                        R"(putBoolean("b", true))", R"(putString("s", "t"))"}));
    EXPECT_EQ(SdkCalls(), std::vector<std::string>{R"(logClick("c", <android.os.Bundle>))"});
}

// The entry before the null one is valid, so the test also shows that nothing is sent in part: the
// bundle fails as a whole before logClick is called, and the desktop store gets no row.
TEST_F(Bridge, ATableWithANullValueSendsNothingAndFailsNamingTheKey) {
    try {
        VostrandSDK::LogClick("c", Hashtable{{"ok", int32_t{1}}, {"gone", HostValue()}});
        // Reached when LogClick returns normally; without it a missing exception would let the
        // test pass.
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        // The full text is compared, key included, so any rewording of the message has to be made
        // here too.
        EXPECT_EQ(std::string(error.what()), "Hashtable里只能放值类型, key=gone");
    }
    EXPECT_TRUE(SdkCalls().empty());
    EXPECT_TRUE(m_host.store->Events().empty());
}

// In contrast to the click bundle, a map accepts an entry without a value: the key is kept and put
// with null.
TEST_F(Bridge, TheOutsideServiceMapsCarryTextsAndNulls) {
    VostrandSDK::LogByFlurry("Level_Succeed", TextDictionary{{"7", "7"}, {"none", std::nullopt}});
    EXPECT_EQ(MapCalls(), (std::vector<std::string>{"<init>()", R"(put("7", "7"))", R"(put("none", null))"}));
    EXPECT_EQ(SdkCalls(), std::vector<std::string>{R"(logByFlurry("Level_Succeed", <java.util.HashMap>))"});
}

// This conversion drops what it does not carry, without an error: the int arrives, the long and
// the null leave no trace. LogClick would send the long and throw on the null.
TEST_F(Bridge, TheFacebookDictionarySkipsLongsAndNulls) {
    VostrandSDK::LogByFacebook("e", Hashtable{{"i", int32_t{1}}, {"l", int64_t{2}}, {"n", HostValue()}});
    EXPECT_EQ(BundleCalls(), (std::vector<std::string>{"<init>()", R"(putInt("i", 1))"}));
}

// The whole answer must read as an int32_t. "12abc" fails because of its tail and 99999999999
// because it exceeds 2147483647; both give the default 5, as do an empty text and a null.
TEST_F(Bridge, TypedCloudAttributesFallBackToTheDefault) {
    struct Case {
        std::optional<const char*> answer;
        int32_t expected;
    };
    const Case cases[] = {{"12", 12},   {"abc", 5}, {"", 5},           {std::nullopt, 5},
                          {"12abc", 5}, {"-3", -3}, {"99999999999", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.value_or("null"));
        // Removes the answer scripted for the previous row, while clearing the recorder drops its
        // call, so each row sees just its own.
        HostScript::Reset();
        platform::HostCallRecorder::Clear();
        HostScript::Answer(kSdk, "getCloudAttributeValue", c.answer ? HostValue(*c.answer) : HostValue());
        EXPECT_EQ(VostrandSDK::GetCloudAttributeValue<int32_t>("k", 5), c.expected);
        // The default crosses to the host as text, "5", even though the caller asked for a number.
        EXPECT_EQ(SdkCalls(), std::vector<std::string>{R"(getCloudAttributeValue("k", "5"))"});
    }
    HostScript::Reset();
    HostScript::Throw(kSdk, "getCloudAttributeValue", "java.lang.RuntimeException", "down");
    // The typed form turns a host exception into the default, so its caller cannot tell a failure
    // from an absent value. The text form lets the exception through.
    EXPECT_EQ(VostrandSDK::GetCloudAttributeValue<int32_t>("k", 5), 5);
    EXPECT_THROW(VostrandSDK::GetCloudAttributeValue("k", "d"), platform::HostException)
        << "only the typed form falls back";
}

// A null answer is reported differently by each getter: GetCID turns it into an empty string,
// while GetChannelID and the text form of GetCloudAttributeValue give nullopt. In the last case
// the given default is not used.
TEST_F(Bridge, NullAnswersAndHostExceptions) {
    HostScript::Answer(kSdk, "getCID", HostValue());
    HostScript::Answer(kSdk, "getChannelID", HostValue());
    HostScript::Throw(kSdk, "logClick", "java.lang.IllegalStateException", "not started");
    EXPECT_EQ(VostrandSDK::GetCID(), "");
    EXPECT_EQ(VostrandSDK::GetChannelID(), std::nullopt);
    EXPECT_EQ(VostrandSDK::GetCloudAttributeValue("missing", "d"), std::nullopt);
    try {
        VostrandSDK::LogClick("c");
        FAIL() << "no exception";
    } catch (const platform::HostException& error) {
        EXPECT_EQ(error.HostClass(), "java.lang.IllegalStateException");
    }
}

TEST_F(Bridge, AMissingJavaClassFailsEveryCallAsTheHostWould) {
    // The class is hidden before Reset, so the bridge has to begin again without it. Plain calls
    // then throw, while the typed getter still returns its default of 4.
    HostScript::HideClass(kSdk);
    VostrandSDK::Reset();
    EXPECT_THROW(VostrandSDK::LogMainPageShow(), platform::HostException);
    EXPECT_EQ(VostrandSDK::GetCloudAttributeValue<int32_t>("k", 4), 4);
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Error, kSdk));
}

// The log lines name the operation and its arguments. GetCID is the exception on the result side:
// the call is logged, but the id it returned must not appear.
TEST_F(Bridge, DebugBuildsWriteOneLinePerCallAndReleaseBuildsNone) {
    engine::Application::SetDebugBuild(true);
    VostrandSDK::LogClick("Start");
    VostrandSDK::LogMainPageShow();
    VostrandSDK::GetCloudAttributeValue("k", "d");
    const std::string cid = VostrandSDK::GetCID();
    EXPECT_TRUE(m_log.Contains("[VostrandSDK] LogClick() called with: name=Start"));
    EXPECT_TRUE(m_log.Contains("[VostrandSDK] LogMainPageShow() called"));
    EXPECT_TRUE(m_log.Contains("[VostrandSDK] GetCloudAttributeValue() called with: key=k, defaultValue=d"));
    EXPECT_TRUE(m_log.Contains("[VostrandSDK] GetCloudAttributeValue() key=k, result=null"));
    EXPECT_TRUE(m_log.Contains("[VostrandSDK] GetCID() called"));
    EXPECT_FALSE(m_log.Contains(cid));

    // Drops the debug lines, so the empty check below speaks for the release half alone.
    m_log.Clear();
    engine::Application::SetDebugBuild(false);
    VostrandSDK::LogClick("Start");
    VostrandSDK::GetCloudAttributeValue("k", "d");
    EXPECT_TRUE(m_log.Records().empty());
}

// These operations exist for their callers but have no counterpart on the Java side: they return
// or do nothing there, and must leave no recorded call.
TEST_F(Bridge, OperationsWithoutAJavaCall) {
    EXPECT_EQ(VostrandSDK::GetAdKey("any"), "");
    VostrandSDK::EvokeOrbivo(2);
    VostrandSDK::SetStatusCollector([](std::string) {});
    EXPECT_TRUE(SdkCalls().empty());
}

// A plain TEST, as constants and the text of an enum need no host. The last line checks that an
// ADVType outside the range gives an empty text.
TEST(BridgeConstants, EventKindsAndKeys) {
    EXPECT_EQ(VostrandSDK::YEVOEX_CLICK, 0x04025875);
    EXPECT_EQ(VostrandSDK::YEVOEX_HIDE, 0x04021E75);
    EXPECT_EQ(VostrandSDK::YEVOEX_CLICK_POSITION_X_INT, "position_x_l");
    EXPECT_EQ(VostrandSDK::YEVOEX_OPERATION_URL_STRING, "url_s");
    EXPECT_EQ(ADVTypeText(static_cast<ADVType>(4)), "");
}
