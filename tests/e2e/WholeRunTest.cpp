// A first run played only through the screens and the input feed: the start button, the
// pause screen with the sound switched off and the game continued, then the stick pushed
// to one side, which walks the hero that way.
#include <gtest/gtest.h>

#include "combat/Player.h"
#include "engine/core/SceneDocuments.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputFeed.h"
#include "framework/UIManager.h"
#include "framework/save/PlayerData.h"
#include "screens/NoticeView.h"
#include "tests/support/GameSession.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::InputFeed;

constexpr int kPointer = 0;
// The stick takes touches anywhere in the lower half of the screen.
constexpr float kStickX = 540.0f;
constexpr float kStickY = 400.0f;

TEST(WholeRun, StartPauseWithoutSoundContinueAndSteer) {
    testsupport::GameSession session;
    testsupport::UiDriver ui;
    ASSERT_TRUE(engine::SceneDocuments::Install());
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(ui.WaitForView(UITYPE::MainView, 600));
    ui.Frames(120);
    ASSERT_TRUE(ui.Tap(UITYPE::MainView, "StartButton"));
    auto* notice = UIManager::Instance().GetOpenUI<NoticeView>(UITYPE::NoticeView);
    ASSERT_NE(notice, nullptr);
    ASSERT_FALSE(notice->noticeList.empty());
    ASSERT_TRUE(ui.Tap(notice->noticeList.front()->HomeButton->GetGameObject()));
    ASSERT_TRUE(ui.WaitForView(UITYPE::GameView, 10));
    ui.Frames(70);  // past the fade from black

    ASSERT_TRUE(ui.Tap(UITYPE::GameView, "PauseButton"));
    ASSERT_TRUE(ui.WaitForView(UITYPE::PauseView, 2));
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    ASSERT_TRUE(ui.Tap(UITYPE::PauseView, "SetSoundButton"));
    EXPECT_EQ(PlayerData::GetInt("KEY_AUDIO", 1), 0);
    ASSERT_TRUE(ui.Tap(UITYPE::PauseView, "ContinueButton"));
    EXPECT_EQ(UIManager::Instance().GetOpenUI(UITYPE::PauseView), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    const Player* hero = Player::Instance();
    ASSERT_NE(hero, nullptr);
    const float startX = hero->GetTransform()->GetPosition().x;
    InputFeed::PointerDown(kPointer, kStickX, kStickY);
    for (int step = 1; step <= 10; ++step) {
        InputFeed::PointerMove(kPointer, kStickX + 15.0f * static_cast<float>(step), kStickY);
        ui.Frames(1);
    }
    ui.Frames(30);
    InputFeed::PointerUp(kPointer, kStickX + 150.0f, kStickY);
    ui.Frames(1);
    EXPECT_GT(hero->GetTransform()->GetPosition().x, startX + 1.0f);
    EXPECT_NE(UIManager::Instance().GetOpenUI(UITYPE::GameView), nullptr);
}

}  // namespace
