// A new player's first run, played only through the screens: from the first scene of the
// build list to the main menu, then the start button, which starts level 1 of theme 1.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/SceneDocuments.h"
#include "engine/core/SceneManager.h"
#include "game/GameCtrl.h"
#include "framework/UIManager.h"
#include "game/MapManager.h"
#include "tests/support/GameSession.h"
#include "tests/support/UiDriver.h"

namespace {

TEST(FirstRun, TheStartButtonStartsTheFirstLevelOfTheFirstThemeAndSpendsStamina) {
    testsupport::GameSession session;
    testsupport::UiDriver ui;
    ASSERT_TRUE(engine::SceneDocuments::Install());
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(ui.WaitForView(UITYPE::MainView, 600));
    ASSERT_EQ(GameCtrl::StrengthValue(), 20);

    ASSERT_TRUE(ui.Tap(UITYPE::MainView, "StartButton"));

    const GameCtrl* controller = engine::Object::FindObjectOfType<GameCtrl>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->gState, GameState::Game);
    EXPECT_EQ(GameCtrl::CurrentTheme(), 1);
    EXPECT_EQ(GameCtrl::curBoosId, 1001);  // the first chapter of theme 1
    EXPECT_EQ(MapManager::Instance()->MapId, 1);
    EXPECT_EQ(GameCtrl::StrengthValue(), 15);
    EXPECT_EQ(UIManager::Instance().GetOpenUI(UITYPE::MainView), nullptr);
}

}  // namespace
