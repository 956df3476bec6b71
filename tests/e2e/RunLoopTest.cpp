// A whole run as a player lives it, from the first scene on, over the real house ads: the
// start button, the notice's first boss, a run, a death, the revive offer's video (the ad
// in front of the game, the hero back with his hit points), a second death with no offer
// left, the result screen and home, with the run's gold credited once.
#include <gtest/gtest.h>

#include <string>

#include <chrono>
#include <functional>
#include <thread>

#include "combat/Player.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneDocuments.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "framework/Analytics.h"
#include "framework/UIManager.h"
#include "game/GameCtrl.h"
#include "model/RoleManager.h"
#include "platform/ads/AdFront.h"
#include "platform/ads/HouseAdSdk.h"
#include "platform/ads/MediationSdk.h"
#include "screens/NoticeView.h"
#include "screens/ResultView.h"
#include "services/SDKManager.h"
#include "services/ServicesInstall.h"
#include "tests/support/GameSession.h"
#include "tests/support/UiDriver.h"

namespace {

constexpr int kBootFrames = 600;

class RunLoop : public ::testing::Test {
protected:
    void SetUp() override {
        InstallServices(session.PrefsFolder().string(), LinkOpening::Recording);
        platform::ads::HouseAdSettings ads;
        ads.rewardReadySeconds = 0.05;
        ads.rewardClip = engine::ContentPaths::Resolve("Video/reward_ad.ogv").value_or("Video/reward_ad.ogv");
        platform::ads::InstallMediationSdk(std::make_shared<platform::ads::HouseAdSdk>(std::move(ads)));
    }
    void TearDown() override {
        platform::ads::InstallMediationSdk(nullptr);
        Analytics::InstallSink(nullptr);
    }

    // One frame as the runners make it: the ad in front, or the game.
    static void Frame() {
        if (!platform::ads::StepAdInFront(1.0 / 60.0)) engine::Engine::Get().Tick();
    }
    // Frames, with a little real time for the ads' thread, until `done`; false after `frames`.
    static bool FramesUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
    static bool IsOpen(UITYPE view) { return UIManager::Instance().GetOpenUI(view) != nullptr; }
    static GameCtrl* Controller() { return engine::Object::FindObjectOfType<GameCtrl>(); }

    testsupport::GameSession session;
    testsupport::UiDriver ui;
};

TEST_F(RunLoop, DeathReviveByVideoDeathAgainResultAndHome) {
    ASSERT_TRUE(engine::SceneDocuments::Install());
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(FramesUntil([] { return IsOpen(UITYPE::MainView); }, kBootFrames));
    const int goldBefore = RoleManager::PlayerRoleInfo->Gold;

    ASSERT_TRUE(ui.Tap(UITYPE::MainView, "StartButton"));
    auto* notice = UIManager::Instance().GetOpenUI<NoticeView>(UITYPE::NoticeView);
    ASSERT_NE(notice, nullptr);
    ASSERT_FALSE(notice->noticeList.empty());
    ASSERT_TRUE(ui.Tap(notice->noticeList.front()->HomeButton->GetGameObject()));
    ASSERT_EQ(Controller()->gState, GameState::Game);
    for (int i = 0; i < 60; ++i) Frame();

    // The run's pickups, as the gold the hero collects is credited at once.
    RoleManager::PlayerRoleInfo->AddGold(30);
    Player* hero = Player::Instance();
    ASSERT_NE(hero, nullptr);
    const int fullHp = hero->RoleInfo->RoleAttributes->MaxHp;
    hero->AddPlayerHp(-fullHp);  // a deadly hit
    ASSERT_TRUE(FramesUntil([] { return IsOpen(UITYPE::ReviveView); }, 6 * 60));

    ASSERT_TRUE(FramesUntil(
        [] { return SDKManager::Instance().IsRewardAdReady(false, YEVOPoints::ADTrigger::Defalut); },
        3 * 60));
    ASSERT_TRUE(ui.Tap(UITYPE::ReviveView, "ADButton"));
    platform::ads::AdFront* front = platform::ads::AdFront::Active();
    ASSERT_NE(front, nullptr);
    const int frameBefore = engine::Time::FrameCount();
    ASSERT_TRUE(FramesUntil([front] { return front->IsRewardEarned(); }, 7 * 60));
    EXPECT_EQ(engine::Time::FrameCount(), frameBefore);  // the game stood still behind the ad
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    const engine::Rect close = platform::ads::AdFront::CloseButtonRect(width, height);
    ASSERT_TRUE(front->Tap({close.x + close.width / 2, close.y + close.height / 2}, width, height));
    ASSERT_TRUE(FramesUntil([] { return !IsOpen(UITYPE::ReviveView); }, 3 * 60));
    EXPECT_EQ(Controller()->gState, GameState::Game);
    EXPECT_GT(hero->BattleHp(), 0);
    EXPECT_FALSE(hero->GetIsDead());

    for (int i = 0; i < 4 * 60; ++i) Frame();  // past the safe seconds after the revive
    hero->AddPlayerHp(-fullHp * 10);
    ASSERT_TRUE(FramesUntil([] { return IsOpen(UITYPE::ResultView); }, 6 * 60));
    EXPECT_FALSE(IsOpen(UITYPE::ReviveView));  // one offer per run
    auto* result = UIManager::Instance().GetOpenUI<ResultView>(UITYPE::ResultView);
    EXPECT_TRUE(result->shibai->IsActiveSelf());
    // The 30 above and whatever the hero's volleys earned from the level's monsters.
    const int runGold = RoleManager::PlayerRoleInfo->Gold - goldBefore;
    EXPECT_GE(runGold, 30);
    EXPECT_EQ(result->TxtGold->GetText(), std::to_string(runGold));

    ASSERT_TRUE(ui.Tap(UITYPE::ResultView, "HomeButton"));
    ASSERT_TRUE(FramesUntil([] { return IsOpen(UITYPE::MainView); }, 60));
    EXPECT_EQ(RoleManager::PlayerRoleInfo->Gold, goldBefore + runGold);  // credited once
    EXPECT_EQ(Controller()->gState, GameState::PrepareGame);
}

}  // namespace
