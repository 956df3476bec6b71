// A new player's first run, played only through the screens: from the first scene of the
// build list to the main menu, then the start button, which opens the boss notice of theme
// 1, whose first boss starts level 1 of that chapter.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/SceneDocuments.h"
#include "engine/core/SceneManager.h"
#include "game/GameCtrl.h"
#include "framework/UIManager.h"
#include "game/MapManager.h"
#include "screens/NoticeView.h"
#include "tests/support/GameSession.h"
#include "tests/support/UiDriver.h"

namespace {

TEST(FirstRun, TheStartButtonAndTheNoticesFirstBossStartTheFirstLevelOfTheFirstThemeAndSpendStamina) {
    testsupport::GameSession session;
    testsupport::UiDriver ui;
    ASSERT_TRUE(engine::SceneDocuments::Install());
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(ui.WaitForView(UITYPE::MainView, 600));
    ASSERT_EQ(GameCtrl::StrengthValue(), 20);

    ASSERT_TRUE(ui.Tap(UITYPE::MainView, "StartButton"));
    EXPECT_EQ(UIManager::Instance().GetOpenUI(UITYPE::MainView), nullptr);
    auto* notice = UIManager::Instance().GetOpenUI<NoticeView>(UITYPE::NoticeView);
    ASSERT_NE(notice, nullptr);
    ASSERT_EQ(notice->noticeList.size(), 2u);
    EXPECT_EQ(GameCtrl::StrengthValue(), 20);  // nothing is spent before a boss is chosen
    ASSERT_TRUE(ui.Tap(notice->noticeList.front()->HomeButton->GetGameObject()));

    const GameCtrl* controller = engine::Object::FindObjectOfType<GameCtrl>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->gState, GameState::Game);
    EXPECT_EQ(GameCtrl::CurrentTheme(), 1);
    EXPECT_EQ(GameCtrl::curBoosId, 1001);  // the first chapter of theme 1
    EXPECT_EQ(MapManager::Instance()->MapId, 1);
    EXPECT_EQ(GameCtrl::StrengthValue(), 15);
    EXPECT_EQ(UIManager::Instance().GetOpenUI(UITYPE::NoticeView), nullptr);
}

}  // namespace
