// The real game scene run until its main menu is open, with handles on the menu and the
// UI driver that taps it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "framework/DataManager.h"
#include "framework/UIManager.h"
#include "game/GameCtrl.h"
#include "game/MapLevelDataModule.h"
#include "screens/MainView.h"
#include "screens/ShopView.h"
#include "tests/support/GameSession.h"
#include "tests/support/UiDriver.h"

namespace screentest {

// Frames enough for the loading screen to load its list and open the menu.
inline constexpr int kMenuFrames = 200;
// Frames enough for any glide or settle of the menu's views.
inline constexpr int kSettleFrames = 120;

class GameTest : public ::testing::Test {
protected:
    // Boots the game scene; the menu is open once it returns true.
    bool BootToMenu() {
        if (!m_session.LoadGameScene()) return false;
        return ui.WaitForView(UITYPE::MainView, kMenuFrames);
    }
    // The tabs never open the shop; the menu's own steps do, as a tab does for another page.
    ShopView* ShowShopPage() {
        MainView* menu = Menu();
        menu->mScrollRect->GetGameObject()->SetActive(true);
        menu->theme_mScrollRect->GetGameObject()->SetActive(false);
        menu->refreshFrontPos(MainView::kShopPage);
        menu->TouchPage(MainView::kShopPage);
        ui.Frames(kSettleFrames);
        return menu->m_ShopView.Get();
    }
    static MainView* Menu() { return UIManager::Instance().GetOpenUI<MainView>(UITYPE::MainView); }
    static MapLevelDataModule* Catalogue() {
        return DataManager::Instance().GetDataModule<MapLevelDataModule>();
    }
    static std::string TextOf(const engine::Text* text) {
        return text != nullptr ? text->GetText() : "<none>";
    }
    static bool IsActive(const engine::Component* component) {
        return component != nullptr && component->GetGameObject()->IsActiveInHierarchy();
    }

    testsupport::GameSession m_session;
    testsupport::UiDriver ui;
};

}  // namespace screentest
