// The SDK manager: its start in the login scene, the analytics points, the attribution
// tokens, rewarded-video readiness and the payout.
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/SceneDocuments.h"
#include "engine/core/SceneManager.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "framework/Analytics.h"
#include "services/AdjustPoint.h"
#include "services/SDKManager.h"
#include "services/ServicesInstall.h"
#include "services/VideoCallBack.h"
#include "tests/services_support/HostFixture.h"

using platform::HostScript;
using Trigger = YEVOPoints::ADTrigger;

namespace {

// Stands in for the ad manager: `ready` answers for both kinds of ad, and loads and shows are
// noted in `calls` in the order they come. Readiness queries are not noted.
class FakeAdManager final : public AdManagerLink {
public:
    bool ready = false;
    std::vector<std::string> calls;
    bool IsRewardVideoReady() override { return ready; }
    void LoadRewardVideo() override { calls.push_back("LoadRewardVideo"); }
    void ShowRewardVideo(const std::string& trigger, bool isClearAll) override {
        // The suffix makes isClearAll visible in the recorded text, so a test can check that the
        // flag was passed on.
        calls.push_back("ShowRewardVideo " + trigger + (isClearAll ? " clear" : ""));
    }
    bool IsInterstitialReady() override { return ready; }
    void LoadInterstitial() override { calls.push_back("LoadInterstitial"); }
    void ShowInterstitial(const std::string& trigger) override {
        calls.push_back("ShowInterstitial " + trigger);
    }
};

// The listener is a plain function and cannot capture, so the list it writes to is reached through
// this pointer. It is null outside the one test that listens, and the listener then ignores the
// event.
std::vector<std::string>* g_heard = nullptr;

void HearVideo(const std::any& value) {
    if (g_heard)
        g_heard->push_back(std::any_cast<VideoCallBack>(value) == VideoCallBack::Reward ? "Reward" : "?");
}

// SetUp builds on the base host: the services are installed over it, the current host is read
// again, the fake ad manager is set, and the recorder is cleared last so that calls made during
// setup do not count. TearDown takes out the ad manager and the analytics sink, which are static,
// before the base is torn down.
class SdkManagerTest : public services_testing::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        InstallServices(m_folder.String(), LinkOpening::Recording);
        m_host = platform::CurrentDesktopHost();
        SDKManager::SetAdManager(m_ads);
        platform::HostCallRecorder::Clear();
    }
    void TearDown() override {
        SDKManager::SetAdManager(nullptr);
        Analytics::InstallSink(nullptr);
        HostTest::TearDown();
    }

    // The manager wakes up inside AddComponent, so its first SDK calls are already recorded on
    // return. Its Start waits for the next Tick.
    static SDKManager* PlaceManager(const std::string& name = "SDKManager") {
        return engine::GameObject::Create(name)->AddComponent<SDKManager>();
    }
    // Keeps the calls that begin with the prefix, in their order, for tests where other services
    // may record calls too.
    static std::vector<std::string> Only(const std::vector<std::string>& calls, std::string_view prefix) {
        std::vector<std::string> kept;
        for (const auto& call : calls) {
            if (call.starts_with(prefix)) kept.push_back(call);
        }
        return kept;
    }

    std::shared_ptr<FakeAdManager> m_ads = std::make_shared<FakeAdManager>();
};

}  // namespace

// The work comes in two steps. Waking starts the SDK and sends the consent; the first frame logs
// the main page and asks for a rewarded video. The consent must come first, as the recorded order
// shows.
TEST_F(SdkManagerTest, WakeUpStartsTheSdkAndGrantsConsentThenStartLogsTheMainPage) {
    PlaceManager();
    EXPECT_TRUE(VostrandSDK::IsInited());
    EXPECT_EQ(SdkCalls(), std::vector<std::string>{"setPersonalizedAdAgree(true)"});
    engine::Engine::Get().Tick();
    EXPECT_EQ(SdkCalls(), (std::vector<std::string>{"setPersonalizedAdAgree(true)", "logMainPageShow()"}));
    EXPECT_EQ(m_ads->calls, std::vector<std::string>{"LoadRewardVideo"});
    EXPECT_EQ(m_host.store->Setting("consent_source"), "granted by the game, no prompt");
}

TEST_F(SdkManagerTest, ASecondManagerDestroysItselfWithoutStartingAgain) {
    SDKManager* first = PlaceManager();
    engine::Engine::Get().Tick();
    platform::HostCallRecorder::Clear();
    PlaceManager("Later");
    // The duplicate is looked for after frames have run, leaving time for its object to be
    // destroyed. It must have sent nothing, neither consent nor main page, and the first manager
    // stays the instance.
    engine::Engine::Get().Tick(2);
    EXPECT_EQ(SdkCalls(), std::vector<std::string>{});
    EXPECT_EQ(engine::GameObject::Find("Later"), nullptr);
    EXPECT_EQ(SDKManager::Instance().Get(), first);
}

TEST_F(SdkManagerTest, TheLoginSceneHoldsTheManagerAndItOutlivesTheLoad) {
    ASSERT_TRUE(engine::SceneDocuments::Install());
    // The marker proves that the new scene was really loaded, so the manager's survival is not due
    // to a load that did not happen.
    engine::SceneManager::RegisterScene("Game",
                                        [](engine::Scene&) { engine::GameObject::Create("GameMarker"); });
    engine::SceneManager::LoadScene("Login");
    ASSERT_TRUE(SDKManager::Instance());
    engine::SceneManager::LoadScene("Game");
    engine::Engine::Get().Tick();
    EXPECT_NE(engine::GameObject::Find("GameMarker"), nullptr);
    EXPECT_TRUE(SDKManager::Instance());
    // A single consent call means that the manager was carried over and not made and woken a
    // second time.
    EXPECT_EQ(Only(SdkCalls(), "setPersonalizedAdAgree").size(), 1u);
}

// The number goes to the SDK's click as an int in a bundle, and to the outside service as text in
// two maps: one from the parameter name to the value, and one with the value as its own key. For 4
// these are position_x to "4" and "4" to "4".
TEST_F(SdkManagerTest, AClickWithAParameterIsOneClickAndTwoOutsideEvents) {
    SDKManager::LogClick("EquipmentLevel", "position_x", 4);
    EXPECT_EQ(BundleCalls(), (std::vector<std::string>{"<init>()", R"(putInt("position_x", 4))"}));
    EXPECT_EQ(MapCalls(), (std::vector<std::string>{"<init>()", R"(put("position_x", "4"))", "<init>()",
                                                    R"(put("4", "4"))"}));
    EXPECT_EQ(SdkCalls(),
              (std::vector<std::string>{R"(logClick("EquipmentLevel", <android.os.Bundle>))",
                                        R"(logByFlurry("EquipmentLevel", <java.util.HashMap>))",
                                        R"(logByFlurry("EquipmentLevel", <java.util.HashMap>))"}));
}

TEST_F(SdkManagerTest, ScreenOpenClicksAndQuests) {
    struct Case {
        std::function<void()> call;
        std::vector<std::string> sent;
    };
    using State = YEVOPoints::QuestState;
    // LogQuest takes the name before the type and the text, while the Java call wants type, text,
    // name: 12, "Jiubao", NEW, "3" becomes 12, "new", "3", "Jiubao". A state outside the three
    // known ones sends nothing, and neither does LogByBranch.
    const Case cases[] = {
        {[] { SDKManager::LogClickYEVO("ChooseLevel"); },
         {R"(logClick("ChooseLevel"))", R"(logByFlurry("ChooseLevel"))"}},
        {[] { SDKManager::LogQuest(State::Begin, 12, "Level", QuestType::MAIN, "", 0, 0); },
         {R"(logQuestBegin(12, "main", "", "Level", 0, 0))"}},
        {[] { SDKManager::LogQuest(State::Completed, 12, "Jiubao", QuestType::NEW, "3", 0, 0); },
         {R"(logQuestCompleted(12, "new", "3", "Jiubao", 0, 0))"}},
        {[] { SDKManager::LogQuest(State::Failed, 12, "Level", QuestType::MAIN, "", 0, 0); },
         {R"(logQuestFailed(12, "main", "", "Level", 0, 0))"}},
        {[] { SDKManager::LogQuest(static_cast<State>(3), 12, "Level", QuestType::MAIN, "", 0, 0); }, {}},
        {[] { SDKManager::LogByAdjust("w3kq7m"); }, {R"(logByAdjust("w3kq7m"))"}},
        {[] { SDKManager::LogByFlurry("E", false); }, {R"(logByFlurry("E"))"}},
        {[] { SDKManager::LogByBranch("E"); }, {}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        platform::HostCallRecorder::Clear();
        cases[i].call();
        EXPECT_EQ(SdkCalls(), cases[i].sent);
    }
}

// The game calls Analytics, which knows nothing of the SDK; the installed services carry the point
// across. The result must be the same as from a direct SDKManager::LogClick.
TEST_F(SdkManagerTest, TheGamesAnalyticsPointsReachTheSdk) {
    Analytics::LogClick("EquipmentLevel", "position_x", std::any(5));
    Analytics::LogByFlurry("Level_Succeed", "7");
    EXPECT_EQ(Only(SdkCalls(), "logClick"),
              std::vector<std::string>{R"(logClick("EquipmentLevel", <android.os.Bundle>))"});
    EXPECT_EQ(Only(MapCalls(), "put"), (std::vector<std::string>{R"(put("position_x", "5"))",
                                                                 R"(put("5", "5"))", R"(put("7", "7"))"}));
    platform::HostCallRecorder::Clear();
    // The value travels as std::any, and a text is not accepted where an int is expected. The
    // point is dropped whole, with an error that names the event, and the game goes on.
    Analytics::LogClick("EquipmentLevel", "position_x", std::any(std::string("5")));
    EXPECT_TRUE(SdkCalls().empty());
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Error, "EquipmentLevel"));
}

TEST_F(SdkManagerTest, TheScreensOpenClicksAndLevelOutcomesReachTheSdk) {
    Analytics::LogClickYEVO("ChooseLevel");
    EXPECT_EQ(Only(SdkCalls(), "logClick"), std::vector<std::string>{R"(logClick("ChooseLevel"))"});
    platform::HostCallRecorder::Clear();
    Analytics::LogQuest(AnalyticsEvent::QuestState::Completed, 7, "Level");
    Analytics::LogQuest(AnalyticsEvent::QuestState::Failed, 8, "Level");
    const auto completed = Only(SdkCalls(), "logQuestCompleted");
    const auto failed = Only(SdkCalls(), "logQuestFailed");
    ASSERT_EQ(completed.size(), 1u);
    ASSERT_EQ(failed.size(), 1u);
    // Just the start of the call and the level name are compared, since the remaining arguments
    // are filled in on the way and are not this test's concern.
    EXPECT_TRUE(completed[0].starts_with("logQuestCompleted(7")) << completed[0];
    EXPECT_TRUE(failed[0].starts_with("logQuestFailed(8")) << failed[0];
    EXPECT_NE(completed[0].find("\"Level\""), std::string::npos) << completed[0];
}

// Analytics must not disturb the game. A host exception in the click is caught and logged, and the
// two outside events that follow are still sent.
TEST_F(SdkManagerTest, ABridgeFailureIsLoggedAndTheOtherEventsStillGo) {
    HostScript::Throw(std::string(VostrandUmbrixSDKCore::SdkClassName), "logClick",
                      "java.lang.RuntimeException", "down");
    EXPECT_NO_THROW(SDKManager::LogClick("EquipmentLevel", "position_x", 4));
    EXPECT_EQ(Only(SdkCalls(), "logByFlurry").size(), 2u);
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Error, "down"));
    // The same holds when the class is missing altogether: waking a manager and logging a quest
    // both pass without an exception.
    HostScript::HideClass(std::string(VostrandUmbrixSDKCore::SdkClassName));
    VostrandSDK::Reset();
    EXPECT_NO_THROW(PlaceManager());
    EXPECT_NO_THROW(
        SDKManager::LogQuest(YEVOPoints::QuestState::Begin, 1, "Level", QuestType::MAIN, "", 0, 0));
}

// The first argument decides whether the question is logged. If so, the answer goes out as 0 or 1
// together with the request token; if not, asking leaves no recorded call, so it can be repeated
// freely.
TEST_F(SdkManagerTest, ReadinessAsksTheAdManagerAndLogsOnlyWhenAsked) {
    PlaceManager();
    platform::HostCallRecorder::Clear();
    EXPECT_FALSE(SDKManager::Instance().IsRewardAdReady(true, Trigger::Defalut));
    EXPECT_EQ(SdkCalls(), (std::vector<std::string>{R"(logAdvReady("Defalut", "reward", 0))",
                                                    R"(logByAdjust("k5ytq7"))"}));
    platform::HostCallRecorder::Clear();
    m_ads->ready = true;
    EXPECT_TRUE(SDKManager::Instance().IsRewardAdReady(false, Trigger::Score));
    EXPECT_TRUE(SdkCalls().empty());
}

TEST_F(SdkManagerTest, EachTriggerSendsItsOwnRequestAndFinishTokens) {
    struct Case {
        Trigger trigger;
        std::string text;
        std::vector<std::string> requestTokens;
        std::vector<std::string> finishTokens;
    };
    // The first token of each list is common to all triggers, and a second one belongs to the
    // trigger itself. Defalut has no token of its own and sends the common one alone.
    const Case cases[] = {
        {Trigger::Defalut, "Defalut", {"k5ytq7"}, {"q9wvz3"}},
        {Trigger::Score, "Score", {"k5ytq7", "t4ckm6"}, {"q9wvz3", "y2zqw8"}},
        {Trigger::Resurrection, "Resurrection", {"k5ytq7", "w7kvt5"}, {"q9wvz3", "h1qzy4"}},
        {Trigger::OffLine, "OffLine", {"k5ytq7", "m8wck2"}, {"q9wvz3", "e3zty9"}},
    };
    PlaceManager();
    m_ads->ready = true;
    std::vector<std::string> heard;
    g_heard = &heard;
    EventManager::Instance().AddListener(EventNames::OnVideoCallBack, EventManager::EVENT(&HearVideo));
    auto tokens = [] {
        std::vector<std::string> sent;
        for (const auto& call : SdkCalls()) {
            // The text before the token, logByAdjust(" with its bracket and quote, is 13
            // characters long, and a token has 6.
            if (call.starts_with("logByAdjust")) sent.push_back(call.substr(13, 6));
        }
        return sent;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SDKManager::GetADTrigger(c.trigger), c.text);
        platform::HostCallRecorder::Clear();
        SDKManager::Instance().IsRewardAdReady(true, c.trigger);
        // The SDK's own event goes first and the tokens follow; front() holds the code to that
        // order.
        EXPECT_EQ(SdkCalls().front(), R"(logAdvReady(")" + c.text + R"(", "reward", 1))");
        EXPECT_EQ(tokens(), c.requestTokens);

        platform::HostCallRecorder::Clear();
        heard.clear();
        // Paying out reports the reward, sends the finish tokens and raises OnVideoCallBack with
        // Reward, all within this call, which is why `heard` can be read straight away.
        SDKManager::RewardPaidOut(c.trigger);
        EXPECT_EQ(SdkCalls().front(), R"(logAdvRewarded(")" + c.text + R"("))");
        EXPECT_EQ(tokens(), c.finishTokens);
        EXPECT_EQ(heard, std::vector<std::string>{"Reward"});
    }
    // The listener is found by an EVENT made from the same function. It is removed before the list
    // goes out of scope, as the EventManager outlives the test.
    EventManager::Instance().RemoveListener(EventNames::OnVideoCallBack, EventManager::EVENT(&HearVideo));
    g_heard = nullptr;
    // A trigger without a name is given as its number.
    EXPECT_EQ(SDKManager::GetADTrigger(static_cast<Trigger>(7)), "7");
}

TEST_F(SdkManagerTest, ShowingAVideoOpensItOnlyWhenOneIsReady) {
    PlaceManager();
    m_ads->calls.clear();
    // With no video ready the request turns into a load: nothing is shown and no opening is
    // logged. No frame has run, so this load cannot be the one from the manager's Start.
    SDKManager::Instance().ShowRewardAd(Trigger::Score, true);
    EXPECT_EQ(m_ads->calls, std::vector<std::string>{"LoadRewardVideo"});
    m_ads->ready = true;
    platform::HostCallRecorder::Clear();
    SDKManager::Instance().ShowRewardAd(Trigger::Score, true);
    EXPECT_EQ(SdkCalls(), std::vector<std::string>{R"(logAdvOpen("Score", "reward"))"});
    EXPECT_EQ(m_ads->calls.back(), "ShowRewardVideo Score clear");
}

// Instance() may be empty and can still be called: the questions answer false, the show does
// nothing, and a warning names the method. Callers therefore need no check of their own.
TEST_F(SdkManagerTest, WithoutAManagerOrAnAdManagerNothingIsReady) {
    EXPECT_FALSE(SDKManager::Instance());
    EXPECT_FALSE(SDKManager::Instance().IsRewardAdReady(true, Trigger::Score));
    EXPECT_NO_THROW(SDKManager::Instance().ShowRewardAd(Trigger::Score, false));
    EXPECT_TRUE(SdkCalls().empty());
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Warning, "IsRewardAdReady"));

    // Now the other half: the manager exists but has no ad manager to ask. Readiness is false for
    // both kinds of ad, and showing one does not throw.
    SDKManager::SetAdManager(nullptr);
    PlaceManager();
    EXPECT_FALSE(SDKManager::Instance().IsRewardAdReady(false, Trigger::Score));
    EXPECT_FALSE(SDKManager::Instance().IsInterstitialAdReady(false, Trigger::Score));
    EXPECT_NO_THROW(SDKManager::Instance().ShowInterstitialAd(true, Trigger::Score));
}

// 51 entries with 50 distinct values means exactly one repeat, and that pair is named below.
// Whoever adds a token has to raise both counts. The six-character length also matters to the
// trigger test, which cuts tokens out of the recorded calls by that size.
TEST(AdjustPointTest, FiftyOneSixCharacterTokensWithOneSharedPair) {
    std::set<std::string_view> distinct;
    for (std::string_view token : AdjustPoint::All) {
        SCOPED_TRACE(token);
        EXPECT_EQ(token.size(), 6u);
        for (const char c : token)
            EXPECT_TRUE(std::islower(static_cast<unsigned char>(c)) || std::isdigit(c));
        distinct.insert(token);
    }
    EXPECT_EQ(AdjustPoint::All.size(), 51u);
    EXPECT_EQ(distinct.size(), 50u);
    EXPECT_EQ(AdjustPoint::skill_3_90, AdjustPoint::skill_1_90);
    EXPECT_EQ(AdjustPoint::rewardRequst, "k5ytq7");
}
