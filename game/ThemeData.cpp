// A theme's chapters.
#include "game/ThemeData.h"

ThemeData::ThemeData(const LocalModels::Bean::Z_Map_mapData& row)
    : themeid(row.ThemeId), themename(row.ThemeName), preThemeNum(row.PreThemeNum) {}

// Rows with boss ids 3, 3 and 5 make two chapters; a chapter's first row both creates it and is
// added to it.
void ThemeData::AddThemeData(const LocalModels::Bean::Z_Map_mapData& row) {
    NoticeData* chapter = noticeDic.Find(row.BossId);
    if (chapter == nullptr) chapter = &noticeDic.Set(row.BossId, NoticeData(row));
    chapter->AddLevelData(row);
}
