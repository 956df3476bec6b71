/*
 * Switches between the menu's screens through UIManager and, when starting a theme directly, hands
 * over to the game by raising a game state event.
 */
#include "screens/MenuActions.h"

#include "engine/core/Log.h"
#include "framework/DataManager.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "framework/UIManager.h"
#include "game/GameCtrl.h"
#include "game/GameState.h"
#include "game/MapLevelDataModule.h"

namespace MenuActions {

void OpenNotice() {
    UIManager& views = UIManager::Instance();
    views.OpenUI(UITYPE::NoticeView);
    views.CloseUI(UITYPE::MainView);
}

void StartCurrentTheme() {
    const auto* catalogue = DataManager::Instance().GetDataModule<MapLevelDataModule>();
    const auto* chapters =
        catalogue != nullptr ? catalogue->getNoticeDataByThemeId(GameCtrl::CurrentTheme()) : nullptr;
    // Also protects the begin() below, which may only be dereferenced when there is at least one
    // chapter.
    if (chapters == nullptr || chapters->Empty()) {
        engine::Log::Error("MainView: theme {} has no boss chapter to start", GameCtrl::CurrentTheme());
        return;
    }
    // Stored before the event is raised, so that listeners reacting to the Game state already find
    // the boss id.
    GameCtrl::curBoosId = chapters->begin()->first;
    UIManager::Instance().CloseUI(UITYPE::MainView);
    EventManager::Instance().InvokeEvent(EventNames::OnRefreshGameState, GameState::Game);
}

void OpenThemeList() {
    UIManager::Instance().OpenUI(UITYPE::ChooseThemeView);
}

}  // namespace MenuActions
