// The two screens that close a run, as a player meets them: the revive offer's count-down,
// its video button (not ready, playing, paid out, ended unpaid, tapped twice) and its close
// button; the result screen for a win and a loss, the theme played, the run's gold, the
// row of found items, the hidden reward offer and the way home.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "combat/Player.h"
#include "engine/core/Object.h"
#include "framework/Analytics.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "game/GameState.h"
#include "game/MapManager.h"
#include "model/EquipManager.h"
#include "model/ResultRewardDataModule.h"
#include "model/RoleManager.h"
#include "screens/ResultView.h"
#include "screens/ReviveView.h"
#include "screens/ScreenServiceHooks.h"
#include "tests/screens/RunFixture.h"

namespace screentest {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Vector3;

constexpr int kFramesPerSecond = 60;

// Points at the running test's list, because HearState is a plain function and has no fixture to
// reach. It is null outside SetUp and TearDown.
std::vector<GameState>* g_states = nullptr;

// Records states in the order they are raised. A payload that is not a GameState, or a call while
// no list is set, is ignored.
void HearState(const std::any& data) {
    if (const GameState* state = EventNames::OnRefreshGameState.From(data);
        state != nullptr && g_states != nullptr)
        g_states->push_back(*state);
}

// A rewarded video the test answers by hand.
struct FakeVideos {
    // Read at each ask and not copied by Install, so a test may change it after the screen is
    // open.
    bool ready = true;
    int readyAsked = 0;
    int shown = 0;
    // The two callbacks of the latest request, empty until a video is asked for. The test calls
    // one of them to decide how the video ends.
    std::function<void()> paid;
    std::function<void()> endedUnpaid;
    // Keeps this starting value until the first request, so it means something only once shown has
    // risen.
    RewardVideoFor what = RewardVideoFor::ResultReward;

    // Both hooks capture this, so the object must stay in place until ScreenServiceHooks::Clear
    // runs in TearDown. The play hook only stores what it is given: no video ends until the test
    // calls a callback.
    void Install() {
        ScreenServiceHooks& hooks = ScreenServiceHooks::Current();
        hooks.IsRewardVideoReady = [this] {
            ++readyAsked;
            return ready;
        };
        hooks.PlayRewardVideo = [this](std::function<void()> onPaid, std::function<void()> onEnded,
                                       RewardVideoFor f) {
            ++shown;
            paid = std::move(onPaid);
            endedUnpaid = std::move(onEnded);
            what = f;
        };
    }
};

// The event listener and the video hooks reach into this fixture's members from outside, and
// TearDown cuts both ties before the members die. Booting is left to each test through
// BootAndListen, so a test can set data first, as the reward test does with its row.
class RunEndTest : public RunTest {
protected:
    void SetUp() override {
        g_states = &states;
        videos.Install();
    }
    void TearDown() override {
        // Built again from the same function as in BootAndListen, as no listener object is kept.
        EventManager::Instance().RemoveListener(EventNames::OnRefreshGameState,
                                                EventManager::EVENT(&HearState));
        g_states = nullptr;
        ScreenServiceHooks::Clear();
    }
    // Listening starts only after the boot, so states raised on the way to the menu stay out of
    // the list and tests can compare the whole list with a single expected state.
    bool BootAndListen() {
        if (!BootToMenu()) return false;
        EventManager::Instance().AddListener(EventNames::OnRefreshGameState, EventManager::EVENT(&HearState));
        return true;
    }
    static ReviveView* OpenRevive() { return UIManager::Instance().OpenUI<ReviveView>(UITYPE::ReviveView); }
    [[nodiscard]] bool Heard(GameState state) const {
        return std::find(states.begin(), states.end(), state) != states.end();
    }

    std::vector<GameState> states;
    FakeVideos videos;
};

TEST_F(RunEndTest, WithoutInputTheRingCountsSixToZeroAndTheOfferEndsTheRunAfterSevenSeconds) {
    ASSERT_TRUE(BootAndListen());
    ReviveView* revive = OpenRevive();
    ASSERT_NE(revive, nullptr);
    EXPECT_EQ(TextOf(revive->ProgressText.Get()), "6");
    EXPECT_FLOAT_EQ(revive->ProgressCircle->GetFillAmount(), 1.0f);
    // The ring's fill is the shown number over six, so after one second it reads 5 and stands at
    // about 0.833. Zero is reached after 6 x 60 = 360 frames and still does not end the run.
    for (int shown = 5; shown >= 0; --shown) {
        SCOPED_TRACE(shown);
        ui.Frames(kFramesPerSecond);
        EXPECT_EQ(TextOf(revive->ProgressText.Get()), std::to_string(shown));
        EXPECT_NEAR(revive->ProgressCircle->GetFillAmount(), shown / 6.0f, 1e-5f);
        EXPECT_FALSE(Heard(GameState::End));
    }
    // 360 + 62 = 422 frames, two past the seven seconds at which the offer gives up.
    ui.Frames(kFramesPerSecond + 2);
    EXPECT_TRUE(Heard(GameState::End));
    EXPECT_EQ(UIManager::Instance().GetOpenUI(UITYPE::ReviveView), nullptr);
}

TEST_F(RunEndTest, TheCloseButtonEndsTheRunAtOnce) {
    ASSERT_TRUE(BootAndListen());
    ASSERT_NE(OpenRevive(), nullptr);
    ui.Frames(30);
    ASSERT_TRUE(ui.Tap(UITYPE::ReviveView, "CloseButton"));
    // Comparing the whole list proves that End was raised exactly once and nothing else with it.
    EXPECT_EQ(states, std::vector<GameState>{GameState::End});
    EXPECT_EQ(UIManager::Instance().GetOpenUI(UITYPE::ReviveView), nullptr);
    // 480 frames are more than the 420 a full count-down takes, so one still running would have
    // raised a second End by now.
    ui.Frames(8 * kFramesPerSecond);
    EXPECT_EQ(states, std::vector<GameState>{GameState::End});  // the stopped count-down adds nothing
}

TEST_F(RunEndTest, AVideoButtonWithNoVideoReadyOnlyLogsAndTheCountDownGoesOn) {
    ASSERT_TRUE(BootAndListen());
    ReviveView* revive = OpenRevive();
    videos.ready = false;
    LogCapture capture;
    ASSERT_TRUE(ui.Tap(UITYPE::ReviveView, "ADButton"));
    EXPECT_TRUE(
        capture.Contains(LogLevel::Error, "[tq] ReviveView play video err. sdk is not reward ad read."));
    EXPECT_EQ(videos.shown, 0);
    // One more second has to bring the ring from 6 to 5, which shows that the refused tap did not
    // stop it.
    ui.Frames(kFramesPerSecond);
    EXPECT_EQ(TextOf(revive->ProgressText.Get()), "5");
}

TEST_F(RunEndTest, APlayingVideoStopsTheRingASecondTapDoesNothingAndAnUnpaidEndReArms) {
    ASSERT_TRUE(BootAndListen());
    ReviveView* revive = OpenRevive();
    // Five frames past the first second, so the number has just changed to 5 and is not about to
    // change again when the video starts.
    ui.Frames(kFramesPerSecond + 5);
    ASSERT_EQ(TextOf(revive->ProgressText.Get()), "5");
    (void)Analytics::Take();
    ASSERT_TRUE(ui.Tap(UITYPE::ReviveView, "ADButton"));
    EXPECT_EQ(videos.shown, 1);
    EXPECT_EQ(videos.what, RewardVideoFor::Revive);
    const auto events = Analytics::Kept();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "Video_Replay");
    EXPECT_EQ(events.back().key, "position_x");
    // any_cast throws on another type, so this also fixes that the level id is sent as an int.
    EXPECT_EQ(std::any_cast<int>(events.back().value), MapManager::Instance()->MapLevelId);

    ASSERT_TRUE(ui.Tap(UITYPE::ReviveView, "ADButton"));
    EXPECT_EQ(videos.shown, 1);  // the request is still open

    // Eight seconds is longer than the whole offer, so a ring that kept running would have put End
    // in the list.
    ui.Frames(8 * kFramesPerSecond);
    EXPECT_EQ(TextOf(revive->ProgressText.Get()), "5");  // the ring stays where it was
    EXPECT_TRUE(states.empty());

    // Plays the part of the video service. The unpaid end closes the request, which lets the next
    // tap ask again and raises shown to 2.
    videos.endedUnpaid();
    EXPECT_FALSE(revive->IsVideoOpen());
    ASSERT_TRUE(ui.Tap(UITYPE::ReviveView, "ADButton"));
    EXPECT_EQ(videos.shown, 2);
    // The second request is still open here, so closing must not wait for a video to end.
    ASSERT_TRUE(ui.Tap(UITYPE::ReviveView, "CloseButton"));  // the player can still close
    EXPECT_EQ(states, std::vector<GameState>{GameState::End});
}

TEST_F(RunEndTest, APaidOutVideoHidesEveryScreenAndRevivesInTheNextLateStep) {
    // The offer comes in a run: the revived hero goes back into its level.
    ASSERT_TRUE(BootAndListen());
    ASSERT_TRUE(StartFromMenu());
    // Drops whatever states starting the run has raised, so the checks below see only the revive.
    states.clear();
    ASSERT_NE(OpenRevive(), nullptr);
    ASSERT_TRUE(ui.Tap(UITYPE::ReviveView, "ADButton"));
    // Calling an empty std::function throws, so make sure that the tap handed over a callback.
    ASSERT_TRUE(videos.paid);
    videos.paid();
    EXPECT_TRUE(states.empty());  // acted on in the late step, not in the callback
    ui.Frames(1);
    EXPECT_EQ(states, std::vector<GameState>{GameState::ReviveGame});
    EXPECT_EQ(UIManager::Instance().GetOpenUI(UITYPE::ReviveView), nullptr);
    // A late unpaid end after the payout changes nothing.
    videos.endedUnpaid();
    ui.Frames(2);
    EXPECT_EQ(states, std::vector<GameState>{GameState::ReviveGame});
}

// The result screen is opened directly and not by playing a run to its end. Tests first set what
// it reads, such as the hero's hit points, the boss id, the gold and the found items, and then
// call OpenResult. Zero hit points stand for a loss, more for a win.
class ResultTest : public RunEndTest {
protected:
    // Needs a booted scene for the hero to exist. Hp is written after Reset so that the reset
    // cannot overwrite it.
    static void HeroHp(int hp) {
        Player* hero = Player::Instance();
        ASSERT_NE(hero, nullptr);
        hero->Reset();
        ASSERT_NE(hero->RoleInfo, nullptr);
        hero->RoleInfo->RoleAttributes->Hp = hp;
    }
    static ResultView* OpenResult() { return UIManager::Instance().OpenUI<ResultView>(UITYPE::ResultView); }
    static GameCtrl* Controller() { return engine::Object::FindObjectOfType<GameCtrl>(); }
    // Puts the item in the store first, as the controller records a find by the id the store gave
    // it. The item is returned so that a test can remove it later.
    static std::shared_ptr<EquipInfoVO> Found(int configId) {
        auto item = DataManager::Instance().EquipManager->AddEquip(configId);
        Controller()->AddGetNewEquipInBattle(item->Id);
        return item;
    }
    // Counts only quest events named "Level". Callers empty the kept events before opening the
    // screen, so the count covers that opening alone.
    static int QuestEvents(AnalyticsEvent::QuestState state) {
        const auto& events = Analytics::Kept();
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [state](const AnalyticsEvent& event) {
                return event.kind == AnalyticsEvent::Kind::Quest && event.questState == state &&
                       event.name == "Level";
            }));
    }
};

TEST_F(ResultTest, ALossShowsTheLostBannerAndLogsAFailedQuest) {
    ASSERT_TRUE(BootAndListen());
    HeroHp(0);
    (void)Analytics::Take();
    ResultView* result = OpenResult();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->shibai->IsActiveSelf());
    EXPECT_FALSE(result->shengli->IsActiveSelf());
    EXPECT_EQ(QuestEvents(AnalyticsEvent::QuestState::Failed), 1);
    EXPECT_EQ(QuestEvents(AnalyticsEvent::QuestState::Completed), 0);
}

TEST_F(ResultTest, AWinShowsTheWonBannerTheThemePlayedAndTheRunsGoldAsAWholeNumber) {
    ASSERT_TRUE(BootAndListen());
    HeroHp(40);
    // A win in theme 2 that unlocked theme 3 has already moved the current theme on.
    GameCtrl::curBoosId = 1004;
    GameCtrl::SetCurrentTheme(3);
    // The tiny fraction must not reach the label, which has to read "250".
    Controller()->getGold = 250.0000001;
    (void)Analytics::Take();
    ResultView* result = OpenResult();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->shengli->IsActiveSelf());
    EXPECT_FALSE(result->shibai->IsActiveSelf());
    // The current theme was set to 3 above, so a 2 here cannot come from simply printing it.
    EXPECT_EQ(TextOf(result->ThemeNum.Get()), "2");
    EXPECT_EQ(TextOf(result->TxtGold.Get()), "250");
    EXPECT_EQ(QuestEvents(AnalyticsEvent::QuestState::Completed), 1);
    EXPECT_FALSE(result->RewardButton->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(result->GetReward->IsActiveSelf());
}

TEST_F(ResultTest, AfterALossTheThemePlayedIsStillTheCurrentOne) {
    ASSERT_TRUE(BootAndListen());
    HeroHp(0);
    GameCtrl::curBoosId = 1001;
    ResultView* result = OpenResult();
    EXPECT_EQ(TextOf(result->ThemeNum.Get()), "1");
}

// How many items the run found and where their cells must stand, in cell order. Both must agree in
// number, since the test looks up a position for each active cell.
struct RowCase {
    int found;
    std::vector<Vector3> positions;
};

class FoundRowTest : public ResultTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(FoundRowTest, FoundItemsStandInCentredRowsOfAtMostFive) {
    ASSERT_TRUE(BootAndListen());
    HeroHp(10);
    // The ids cycle through 111, 112 and 113, so seven finds repeat each of them. Items of the
    // same configuration must still get a cell of their own.
    for (int i = 0; i < GetParam().found; ++i) Found(111 + (i % 3));
    ResultView* result = OpenResult();
    int shown = 0;
    for (size_t i = 0; i < result->_equipListItemUiArr.size(); ++i) {
        EquipItemUI* cell = result->_equipListItemUiArr[i].Get();
        ASSERT_NE(cell, nullptr);
        // Inactive cells are passed over and not counted, so the final check compares only what
        // the player sees.
        if (!cell->GetGameObject()->IsActiveSelf()) continue;
        ASSERT_LT(i, GetParam().positions.size());
        EXPECT_EQ(cell->GetTransform()->GetLocalPosition(), GetParam().positions[i]) << i;
        EXPECT_TRUE(IsActive(cell->ImgIsNew.Get()));  // found items are new
        EXPECT_FALSE(IsActive(cell->ImgCanUpgrade.Get()));
        EXPECT_FALSE(cell->BtnSelf->IsInteractable());
        ++shown;
    }
    EXPECT_EQ(shown, GetParam().found);
}

// Cells are 180 apart and rows 200. A row of n starts at -90 x (n - 1): five cells start at -360,
// and the two left over from seven start at -90 in the row below. With nothing found, no cell may
// be active. The count names the case, so it must differ between rows, as gtest wants unique
// names.
INSTANTIATE_TEST_SUITE_P(
    Rows, FoundRowTest,
    ::testing::Values(RowCase{0, {}}, RowCase{1, {Vector3(0, -70, 0)}},
                      RowCase{3, {Vector3(-180, -70, 0), Vector3(0, -70, 0), Vector3(180, -70, 0)}},
                      RowCase{7,
                              {Vector3(-360, -70, 0), Vector3(-180, -70, 0), Vector3(0, -70, 0),
                               Vector3(180, -70, 0), Vector3(360, -70, 0), Vector3(-90, -270, 0),
                               Vector3(90, -270, 0)}}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return "Found" + std::to_string(info.param.found); });

TEST_F(ResultTest, TheRowIsReusedAndACellWhoseItemIsGoneIsHidden) {
    ASSERT_TRUE(BootAndListen());
    HeroHp(10);
    Found(111);
    const auto gone = Found(112);
    Found(113);
    ResultView* result = OpenResult();
    ASSERT_EQ(result->_equipListItemUiArr.size(), 3u);
    UIManager::Instance().CloseUI(UITYPE::ResultView);
    DataManager::Instance().EquipManager->RemoveEquip(gone->Id);
    // The pointer from the first opening is used again below, so the test relies on the screen
    // object surviving the close.
    OpenResult();
    EXPECT_EQ(result->_equipListItemUiArr.size(), 3u);
    EXPECT_TRUE(result->_equipListItemUiArr[0]->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(result->_equipListItemUiArr[1]->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(result->_equipListItemUiArr[2]->GetGameObject()->IsActiveSelf());
    // The third cell keeps its place in a row of three, at 180, so the hidden middle cell leaves a
    // gap and the row does not close up.
    EXPECT_EQ(result->_equipListItemUiArr[2]->GetTransform()->GetLocalPosition(), Vector3(180, -70, 0));
}

TEST_F(ResultTest, TheRewardOfferIsFilledFromTheCurrentRowAndAPaidVideoCreditsItAndMovesOn) {
    // Set before the screen opens, because opening it fills the offer from this row.
    ResultRewardDataModule::SetResultRewardID(2);  // an item: configuration 211
    ASSERT_TRUE(BootAndListen());
    HeroHp(10);
    ResultView* result = OpenResult();
    ASSERT_NE(result->rewarddata, nullptr);
    EXPECT_EQ(result->rewarddata->ID, 2);
    EXPECT_FALSE(result->qiandai->IsActiveSelf());
    EXPECT_TRUE(result->zhuangbei->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(result->GetEquip->IsActiveSelf());
    EXPECT_FALSE(result->GetQiandai->IsActiveSelf());
    // Taken just before the request, so the difference of one comes from the payout alone.
    const size_t owned = DataManager::Instance().EquipManager->EquipStoreDict.Size();
    // The win test finds RewardButton inactive after opening, so the handler is called directly
    // here and not through a tap.
    result->OnClickReward();
    ASSERT_EQ(videos.shown, 1);
    EXPECT_EQ(videos.what, RewardVideoFor::ResultReward);
    // Unlike the revive, this payout acts inside the callback: the checks below run without
    // another frame.
    videos.paid();
    EXPECT_EQ(DataManager::Instance().EquipManager->EquipStoreDict.Size(), owned + 1);
    EXPECT_TRUE(result->GetReward->IsActiveSelf());
    EXPECT_EQ(ResultRewardDataModule::ResultRewardID(), 3);
}

TEST_F(ResultTest, HomeClosesTheScreenAndBringsBackTheMenu) {
    ASSERT_TRUE(BootAndListen());
    HeroHp(0);
    // Booting leaves the menu open. Closing it first means that the menu found at the end was
    // opened by the home button.
    UIManager::Instance().CloseUI(UITYPE::MainView);
    ASSERT_NE(OpenResult(), nullptr);
    ASSERT_TRUE(ui.Tap(UITYPE::ResultView, "HomeButton"));
    EXPECT_EQ(states, std::vector<GameState>{GameState::PrepareGame});
    EXPECT_EQ(UIManager::Instance().GetOpenUI(UITYPE::ResultView), nullptr);
    EXPECT_NE(UIManager::Instance().GetOpenUI(UITYPE::MainView), nullptr);
    EXPECT_FALSE(GameCtrl::isInitComplete);
}

}  // namespace
}  // namespace screentest
