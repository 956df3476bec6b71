// The pause screen over a run and the tip panel: continue, the sound switch and home,
// played through the screens; the tip panel's close on real time.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Time.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/save/PlayerData.h"
#include "framework/Updater.h"
#include "screens/PauseView.h"
#include "screens/TipsUI.h"
#include "tests/screens/RunFixture.h"

namespace screentest {
namespace {

using engine::Time;

// SetUp opens the pause screen through the HUD button a player taps, so each body starts with a
// run under way and paused. A fatal assert in SetUp keeps the body from running, which is why the
// tests can dereference Pause() unchecked.
class PauseTest : public RunTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartRun());
        ui.Frames(kSecond + 5);  // past the fade from black
        ASSERT_TRUE(ui.Tap(UITYPE::GameView, "PauseButton"));
        ASSERT_NE(Pause(), nullptr);
    }
    // Looks the screen up afresh at each call and gives null once it is closed, so the tests use
    // it both to reach the screen and to prove it has gone.
    static PauseView* Pause() { return UIManager::Instance().GetOpenUI<PauseView>(UITYPE::PauseView); }
};

TEST_F(PauseTest, ThePauseButtonStopsTheGameAndContinueStartsItAgain) {
    EXPECT_TRUE(Controller()->IsPause());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Updater::GamePaused);
    ASSERT_TRUE(ui.Tap(UITYPE::PauseView, "ContinueButton"));
    EXPECT_EQ(Pause(), nullptr);
    EXPECT_FALSE(Controller()->IsPause());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_NE(Hud(), nullptr);
    EXPECT_EQ(Controller()->gState, GameState::Game);
}

TEST_F(PauseTest, TheSoundSwitchIsStoredShownAndRaisedAndTheNextOpeningShowsIt) {
    // Static because the listener below is a lambda without captures, turned into a function
    // pointer by the +, and so cannot reach a local. It outlives the test body, hence the reset
    // before use.
    static std::optional<bool> raised;
    raised.reset();
    const EventManager::EVENT listener{+[](const std::any& data) {
        if (const bool* on = EventConfig::EVENT_Audio.From(data)) raised = *on;
    }};
    EventManager::Instance().AddListener(EventConfig::EVENT_Audio, listener);
    EXPECT_TRUE(IsActive(Pause()->ImgAudioOn.Get()));
    EXPECT_FALSE(IsActive(Pause()->ImgAudioOff.Get()));

    ASSERT_TRUE(ui.Tap(UITYPE::PauseView, "SetSoundButton"));
    // The default passed in is the opposite of the expected value, 1 here and 0 further down, so a
    // key that was never stored fails the check.
    EXPECT_EQ(PlayerData::GetInt("KEY_AUDIO", 1), 0);
    EXPECT_EQ(raised, std::optional<bool>(false));
    EXPECT_FALSE(IsActive(Pause()->ImgAudioOn.Get()));
    EXPECT_TRUE(IsActive(Pause()->ImgAudioOff.Get()));

    // Continue and pause again, so the off state has to survive a close and a new opening.
    ASSERT_TRUE(ui.Tap(UITYPE::PauseView, "ContinueButton"));
    ASSERT_TRUE(ui.Tap(UITYPE::GameView, "PauseButton"));
    EXPECT_FALSE(Pause()->_isOpenAudio);
    EXPECT_TRUE(IsActive(Pause()->ImgAudioOff.Get()));

    ASSERT_TRUE(ui.Tap(UITYPE::PauseView, "SetSoundButton"));
    EXPECT_EQ(PlayerData::GetInt("KEY_AUDIO", 0), 1);
    EXPECT_EQ(raised, std::optional<bool>(true));
    EXPECT_TRUE(IsActive(Pause()->ImgAudioOn.Get()));
    EventManager::Instance().RemoveListener(EventConfig::EVENT_Audio, listener);
}

TEST_F(PauseTest, HomeLeavesTheRunLiftsThePauseAndShowsTheMainMenu) {
    ASSERT_TRUE(ui.Tap(UITYPE::PauseView, "HomeButton"));
    EXPECT_EQ(Pause(), nullptr);
    EXPECT_EQ(Hud(), nullptr);
    EXPECT_FALSE(Controller()->IsPause());
    EXPECT_FALSE(Updater::GamePaused);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Controller()->gState, GameState::PrepareGame);
    EXPECT_FALSE(GameCtrl::isInitComplete);
    EXPECT_NE(Menu(), nullptr);
    // The menu works again: its start button begins a new run.
    ui.Frames(kSettleFrames);
    ASSERT_TRUE(StartFromMenu());
    EXPECT_NE(Hud(), nullptr);
    EXPECT_EQ(Controller()->gState, GameState::Game);
}

TEST_F(PauseTest, TheTipPanelClosesAfterOneSecondOfRealTimeWhileTheGameIsPaused) {
    UIManager::Instance().ShowTips("Saved");
    auto* tips = UIManager::Instance().GetOpenUI<TipsUI>(UITYPE::TipsUI);
    ASSERT_NE(tips, nullptr);
    ASSERT_NE(tips->Tips.Get(), nullptr);
    // With the scale at zero, scaled time stands still during the frames below, so only a timer on
    // unscaled time can close the panel.
    ASSERT_EQ(Time::TimeScale(), 0.0f);
    // 55 frames leave the panel open and 10 more make 65, past the 60 of a second. The five frames
    // of slack on either side keep the test off the exact closing frame.
    ui.Frames(kSecond - 5);
    EXPECT_NE(UIManager::Instance().GetOpenUI(UITYPE::TipsUI), nullptr);
    ui.Frames(10);
    EXPECT_EQ(UIManager::Instance().GetOpenUI(UITYPE::TipsUI), nullptr);
    EXPECT_EQ(engine::GameObject::Find(TipsUI::kTimerName), nullptr);  // the timer's object went with it
}

TEST_F(PauseTest, ATipShownAgainCountsItsSecondAfresh) {
    UIManager::Instance().ShowTips("One");
    ui.Frames(kSecond / 2);
    UIManager::Instance().CloseUI(UITYPE::TipsUI);
    UIManager::Instance().ShowTips("Two");
    // 30 + 50 = 80 frames after the first tip, but only 50 after the second. Had the first tip's
    // timer lived on, it would have closed this one 30 frames in.
    ui.Frames(kSecond - 10);
    EXPECT_NE(UIManager::Instance().GetOpenUI(UITYPE::TipsUI), nullptr);
    ui.Frames(15);
    EXPECT_EQ(UIManager::Instance().GetOpenUI(UITYPE::TipsUI), nullptr);
}

}  // namespace
}  // namespace screentest
