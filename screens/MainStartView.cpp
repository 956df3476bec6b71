#include "screens/MainStartView.h"

#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "framework/UIBase.h"
#include "game/GameCtrl.h"
#include "screens/MenuActions.h"
#include "screens/ThemeLook.h"

using namespace engine;

void MainStartView::Awake() {
    const WidgetLookup widgets(GetGameObject(), "MainStartView");
    startBtn = widgets.Get<Button>("Start_Button");
    ThemeNameText = widgets.Get<Text>("ThemeNameText");
    ThemeButton = widgets.Get<UIImage>("ThemeButton");
    PromotUI = widgets.Object("PromotUI");
    UnlockText = widgets.Get<Text>("UnlockText");
    UIBase::SetBtnFunc(startBtn.Get(), [this] { OnClickStartBtn(); });
    EventManager& events = EventManager::Instance();
    events.AddListener(EventNames::OnChangeCurrentTheme, {this, &MainStartView::OnChangeCurrentTheme});
    events.AddListener(EventConfig::EVENT_CHOOSETHEME_BeginScroll, {this, &MainStartView::OnBeginScroll});
    events.AddListener(EventConfig::EVENT_CHOOSETHEME_EndScroll, {this, &MainStartView::OnEndScroll});
    m_listening = true;
}

void MainStartView::OnDestroy() {
    if (!m_listening) return;
    EventManager& events = EventManager::Instance();
    events.RemoveListener(EventNames::OnChangeCurrentTheme, {this, &MainStartView::OnChangeCurrentTheme});
    events.RemoveListener(EventConfig::EVENT_CHOOSETHEME_BeginScroll, {this, &MainStartView::OnBeginScroll});
    events.RemoveListener(EventConfig::EVENT_CHOOSETHEME_EndScroll, {this, &MainStartView::OnEndScroll});
    m_listening = false;
}

void MainStartView::OnOpen() {
    const int current = GameCtrl::CurrentTheme();
    const ThemeData* theme = ThemeLook::Find(current, "MainStartView");
    ThemeLook::ShowNameAndPicture(current, theme, ThemeNameText.Get(), ThemeButton.Get());
    if (GameObject* promotion = PromotUI.Get()) promotion->SetActive(false);
    const bool locked = ThemeLook::IsLocked(current, theme);
    ThemeLook::ShowLock(locked, theme, ThemeButton.Get(), UnlockText.Get());
    if (Button* button = startBtn.Get()) button->GetGameObject()->SetActive(!locked);
}

void MainStartView::OnClickStartBtn() {
    MenuActions::StartCurrentTheme();
}

void MainStartView::OnClickThemeBtn() {
    MenuActions::OpenThemeList();
}

void MainStartView::OnChangeCurrentTheme(const std::any&) {
    OnOpen();
}

void MainStartView::OnBeginScroll(const std::any&) {}

void MainStartView::OnEndScroll(const std::any&) {}
