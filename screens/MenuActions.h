// What the menu's start and theme buttons do, shared by the main menu, its start page and
// the theme cards.
#pragma once

namespace MenuActions {

// Starts the current theme's first boss chapter at its first level, as choosing the first
// boss of the notice does, and closes the main menu. Nothing when the theme has no chapter
// (logged).
void StartCurrentTheme();
// Opens the theme list.
void OpenThemeList();

}  // namespace MenuActions
