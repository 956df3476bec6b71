/*
 * Turns a theme id into what a card displays. Find gives the row the other functions work on, and
 * those that take it by pointer accept null, so its result can be passed straight on. The answer
 * of IsLocked goes into ShowLock, which sets picture and text for both states, so a reused card
 * keeps no look from its previous theme.
 */
#include "screens/ThemeLook.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/DataManager.h"
#include "framework/UIGray.h"
#include "game/GameCtrl.h"
#include "game/MapLevelDataModule.h"
#include "screens/ScreenSprites.h"

using namespace engine;

namespace ThemeLook {

const ThemeData* Find(int themeId, const char* who) {
    const auto* catalogue = DataManager::Instance().GetDataModule<MapLevelDataModule>();
    const ThemeData* theme = catalogue != nullptr ? catalogue->themeDic.Find(themeId) : nullptr;
    if (theme == nullptr)
        Log::Warning("{}: theme {} is not in the level catalogue; it cannot be played", who, themeId);
    return theme;
}

bool IsLocked(int themeId, const ThemeData* theme) {
    if (theme == nullptr) return true;
    // With a highest theme of 3, theme 5 with preThemeNum 4 is locked and theme 3 is open. A
    // preThemeNum of 0 opens a theme whatever the progress.
    return GameCtrl::currentMaxTheme() < themeId && theme->preThemeNum != 0;
}

std::string UnlockLine(const ThemeData& theme) {
    return "Clear Stage " + std::to_string(theme.preThemeNum) + " to unlock";
}

void ShowNameAndPicture(int themeId, const ThemeData* theme, Text* name, UIImage* picture) {
    if (name != nullptr) name->SetText(theme != nullptr ? theme->themename : std::string());
    if (picture != nullptr)
        picture->SetSprite(ScreenSprites::LoadOrFallback(ScreenSprites::ThemePicture(themeId)));
}

void ShowLock(bool locked, const ThemeData* theme, UIImage* picture, Text* unlockText) {
    if (locked) {
        UIGray::SetUIGray(picture);
    } else {
        UIGray::Recovery(picture);
    }
    if (unlockText == nullptr) return;
    // A missing row is locked too, but has no stage number to put in the line.
    const bool showLine = locked && theme != nullptr;
    if (showLine) unlockText->SetText(UnlockLine(*theme));
    unlockText->GetGameObject()->SetActive(showLine);
}

}  // namespace ThemeLook
