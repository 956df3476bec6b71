// What the menu's start and theme buttons do, shared by the main menu, its start page and
// the theme cards.
#pragma once

namespace MenuActions {

// Opens the boss notice of the current theme and closes the main menu.
void OpenNotice();
// Starts the current theme's first boss chapter, as choosing the notice's first boss does,
// and closes the main menu (the runners' --start-level). Nothing when the theme has no
// chapter (logged).
void StartCurrentTheme();
// Opens the theme list.
void OpenThemeList();

}  // namespace MenuActions
