// What the menu's start and theme buttons do, shared by the main menu, its start page and
// the theme cards.
#pragma once

namespace MenuActions {

// Opens the boss notice of the current theme and closes the main menu.
void OpenNotice();
// Opens the theme list.
void OpenThemeList();

}  // namespace MenuActions
