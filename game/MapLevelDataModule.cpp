// Building the level catalogue and the lookups of the chapter being played.
#include "game/MapLevelDataModule.h"

#include <utility>

#include "engine/core/Log.h"
#include "framework/DataManager.h"
#include "game/GameCtrl.h"

using namespace engine;

// Groups the table's rows by theme in table order. Clearing first means a repeated call builds the
// catalogue anew instead of adding each row twice.
void MapLevelDataModule::Init() {
    themeDic.Clear();
    const auto& rows =
        DataManager::Instance().localDataManager.GetZ_Map_mapDataModelInstance().GetAllElements();
    for (const auto& row : rows) {
        ThemeData* theme = themeDic.Find(row->ThemeId);
        // The row that creates a theme also goes through AddThemeData below, like the theme's
        // later rows.
        if (theme == nullptr) theme = &themeDic.Set(row->ThemeId, ThemeData(*row));
        theme->AddThemeData(*row);
    }
    curLevelId = 1;
}

const OrderedMap<int, NoticeData>* MapLevelDataModule::getNoticeDataByThemeId(int themeId) const {
    const ThemeData* theme = themeDic.Find(themeId);
    if (theme == nullptr) {
        Log::Error("MapLevelDataModule: no theme {} in the level table", themeId);
        return nullptr;
    }
    return &theme->noticeDic;
}

// Follows GameCtrl's theme and boss id at the moment of the call. An unknown theme was already
// logged by the lookup, so only a missing boss is logged here.
const NoticeData* MapLevelDataModule::CurrentChapter() const {
    const auto* chapters = getNoticeDataByThemeId(GameCtrl::CurrentTheme());
    if (chapters == nullptr) return nullptr;
    const NoticeData* chapter = chapters->Find(GameCtrl::curBoosId);
    if (chapter == nullptr) {
        Log::Error("MapLevelDataModule: theme {} has no chapter of boss {}", GameCtrl::CurrentTheme(),
                   GameCtrl::curBoosId);
    }
    return chapter;
}

int MapLevelDataModule::GetMaxLevelNum() const {
    const NoticeData* chapter = CurrentChapter();
    // Counts rows, not distinct level numbers; 0 when the chapter is not found.
    return chapter != nullptr ? static_cast<int>(chapter->levelNumArr.size()) : 0;
}

const LevelData* MapLevelDataModule::getLevelDataByThemeAndLevelId(int _curLevelID) const {
    Log::Info("{}======next=curLevelId=========={}", GameCtrl::curBoosId, _curLevelID);
    const NoticeData* chapter = CurrentChapter();
    if (chapter == nullptr) return nullptr;
    const auto found = chapter->levelDic.find(_curLevelID);
    if (found == chapter->levelDic.end()) {
        Log::Error("MapLevelDataModule: chapter of boss {} has no level {}", GameCtrl::curBoosId,
                   _curLevelID);
        return nullptr;
    }
    // Points into the catalogue itself, so the pointer must not be kept across another Init, which
    // clears themeDic.
    return &found->second;
}

LevelData* MapLevelDataModule::getLevelDataByThemeAndLevelId(int _curLevelID) {
    // as_const selects the const overload; without it this method would call itself endlessly.
    // Casting const away is valid because this overload runs on a non-const module.
    return const_cast<LevelData*>(std::as_const(*this).getLevelDataByThemeAndLevelId(_curLevelID));
}
