/*
 * Turns the option's text into a level number, then waits, one call per frame, for the prepared
 * game with its main view open. It then writes the chapter, map and level into the game's shared
 * state before calling the menu's start action.
 */
#include "app/install/StartLevel.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/DataManager.h"
#include "framework/UIManager.h"
#include "game/GameCtrl.h"
#include "game/MapLevelDataModule.h"
#include "game/MapManager.h"
#include "screens/MenuActions.h"

using namespace engine;

std::optional<int> ParseStartLevel(std::string_view text) {
    int level = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, level);
    // The whole text must be the number: "12a" stops before the end, "0" is below 1, and empty or
    // overflowing text sets the error code.
    if (ec != std::errc() || ptr != end || level < 1) return std::nullopt;
    return level;
}

bool StartLevel::Step() {
    if (m_done) return true;
    const GameCtrl* controller = Object::FindObjectOfType<GameCtrl>();
    if (controller == nullptr || controller->gState != GameState::PrepareGame ||
        UIManager::Instance().GetOpenUI(UITYPE::MainView) == nullptr)
        return false;
    // Set before the level check, so a refused level is logged once and not again each frame.
    m_done = true;
    const auto* catalogue = DataManager::Instance().GetDataModule<MapLevelDataModule>();
    const auto* chapters =
        catalogue != nullptr ? catalogue->getNoticeDataByThemeId(GameCtrl::CurrentTheme()) : nullptr;
    if (chapters != nullptr && !chapters->Empty()) GameCtrl::curBoosId = chapters->begin()->first;
    // Without a catalogue the count is 0, which refuses every level from 1 up.
    const int levels = catalogue != nullptr ? catalogue->GetMaxLevelNum() : 0;
    if (m_level > levels) {
        Log::Error("--start-level {}: the first chapter of theme {} has {} levels; no run started", m_level,
                   GameCtrl::CurrentTheme(), levels);
        return true;
    }
    MapManager::Instance()->MapId = m_level;
    MapLevelDataModule::curLevelId = m_level;
    MenuActions::StartCurrentTheme();
    return true;
}
