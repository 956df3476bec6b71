// How a theme shows on the menu's cards and start page: its name, its picture, and for a
// locked theme the grey look with its unlock line.
#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/ThemeData.h"

namespace ThemeLook {

// The theme of that id in the level catalogue; null after a warning naming `who`.
[[nodiscard]] const ThemeData* Find(int themeId, const char* who);
// Locked: the highest unlocked theme is below it and it needs an earlier one cleared.
// A missing row counts as locked.
[[nodiscard]] bool IsLocked(int themeId, const ThemeData* theme);
// "Clear Stage " + the theme that must be cleared + " to unlock".
[[nodiscard]] std::string UnlockLine(const ThemeData& theme);
// Name text and picture of the theme (the fallback picture when it has none).
void ShowNameAndPicture(int themeId, const ThemeData* theme, engine::Text* name, engine::UIImage* picture);
// The grey look on the picture while locked, the normal look otherwise; the unlock text
// shown with its line while locked, hidden otherwise.
void ShowLock(bool locked, const ThemeData* theme, engine::UIImage* picture, engine::Text* unlockText);

}  // namespace ThemeLook
