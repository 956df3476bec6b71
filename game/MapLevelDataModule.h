// The level catalogue: themes, their boss chapters and the chapters' levels, arranged
// from the level table once, on the module's first request.
#pragma once

#include "engine/core/GameContext.h"
#include "framework/DataModule.h"
#include "game/ThemeData.h"
#include "model/OrderedMap.h"

class MapLevelDataModule : public DataModule {
public:
    static inline engine::ContextField<int> RemainMonsterCount{
        3};  // monster count at which the end chunk comes early
    static inline engine::ContextField<int> MapPrefabHeight{40};  // world units of one floor chunk along z
    static inline engine::ContextField<int> curLevelId{1};        // level number whose chunks are shown
    static inline engine::ContextField<bool> curLevelSuccess{false};

    OrderedMap<int, ThemeData> themeDic;  // by theme id, in order of each theme's first row

    void Init() override;

    // The chapters of a theme; null after an error log for an unknown theme.
    [[nodiscard]] const OrderedMap<int, NoticeData>* getNoticeDataByThemeId(int themeId) const;
    // Levels of the chapter being played (GameCtrl's boss id and theme).
    [[nodiscard]] int GetMaxLevelNum() const;
    // The level of that number in the chapter being played; null after an error log.
    [[nodiscard]] const LevelData* getLevelDataByThemeAndLevelId(int _curLevelID) const;
    // The same level for the floor, which shuffles its chunk list in place.
    [[nodiscard]] LevelData* getLevelDataByThemeAndLevelId(int _curLevelID);
    static void UpdateToNextLevel() { ++curLevelId; }

private:
    [[nodiscard]] const NoticeData* CurrentChapter() const;
};
