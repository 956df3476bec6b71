/*
 * Gives concrete theme views their shared part: finding the widgets, subscribing to the theme
 * events and painting a theme, while a derived class decides when each happens. LookUpAndListen
 * has to run before ShowTheme, which draws through the handles it fills. OnDestroy takes back the
 * subscriptions, and the button handlers just pass on to the menu's actions.
 */
#include "screens/ThemeFace.h"

#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "screens/MenuActions.h"
#include "screens/ThemeLook.h"

using namespace engine;

void ThemeFace::LookUpAndListen(const WidgetLookup& widgets) {
    ThemeNameText = widgets.Get<Text>("ThemeNameText");
    ThemeButton = widgets.Get<UIImage>("ThemeButton");
    PromotUI = widgets.Object("PromotUI");
    UnlockText = widgets.Get<Text>("UnlockText");
    EventManager& events = EventManager::Instance();
    events.AddListener(EventNames::OnChangeCurrentTheme, {this, &ThemeFace::OnChangeCurrentTheme});
    events.AddListener(EventConfig::EVENT_CHOOSETHEME_BeginScroll, {this, &ThemeFace::OnBeginScroll});
    events.AddListener(EventConfig::EVENT_CHOOSETHEME_EndScroll, {this, &ThemeFace::OnEndScroll});
    m_listening = true;
}

void ThemeFace::OnDestroy() {
    // Without an earlier LookUpAndListen there is nothing to remove. A derived class that
    // overrides OnDestroy must still call this one, or the listeners stay registered for a
    // destroyed object.
    if (!m_listening) return;
    EventManager& events = EventManager::Instance();
    events.RemoveListener(EventNames::OnChangeCurrentTheme, {this, &ThemeFace::OnChangeCurrentTheme});
    events.RemoveListener(EventConfig::EVENT_CHOOSETHEME_BeginScroll, {this, &ThemeFace::OnBeginScroll});
    events.RemoveListener(EventConfig::EVENT_CHOOSETHEME_EndScroll, {this, &ThemeFace::OnEndScroll});
    m_listening = false;
}

bool ThemeFace::ShowTheme(int themeId, const char* who) {
    // A null theme does not end the call: the name goes blank, the theme counts as locked and no
    // unlock line appears.
    const ThemeData* theme = ThemeLook::Find(themeId, who);
    ThemeLook::ShowNameAndPicture(themeId, theme, ThemeNameText.Get(), ThemeButton.Get());
    if (GameObject* promotion = PromotUI.Get()) promotion->SetActive(false);
    const bool locked = ThemeLook::IsLocked(themeId, theme);
    ThemeLook::ShowLock(locked, theme, ThemeButton.Get(), UnlockText.Get());
    return locked;
}

void ThemeFace::OnClickStartBtn() {
    MenuActions::OpenNotice();
}

void ThemeFace::OnClickThemeBtn() {
    MenuActions::OpenThemeList();
}

void ThemeFace::OnBeginScroll(const std::any&) {}

void ThemeFace::OnEndScroll(const std::any&) {}
