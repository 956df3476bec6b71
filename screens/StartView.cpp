#include "screens/StartView.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "framework/Updater.h"
#include "game/GameCtrl.h"
#include "screens/MenuActions.h"
#include "screens/ThemeLook.h"

using namespace engine;

void StartView::Awake() {
    const WidgetLookup widgets(GetGameObject(), "StartView");
    UnlockText = widgets.Get<Text>("UnlockText");
    ThemeNameText = widgets.Get<Text>("ThemeNameText");
    ThemeButton = widgets.Get<UIImage>("ThemeButton");
    PromotUI = widgets.Object("PromotUI");
    Level = widgets.Object("Level");
    EventManager& events = EventManager::Instance();
    events.AddListener(EventNames::OnChangeCurrentTheme, {this, &StartView::OnChangeCurrentTheme});
    events.AddListener(EventConfig::EVENT_CHOOSETHEME_BeginScroll, {this, &StartView::OnBeginScroll});
    events.AddListener(EventConfig::EVENT_CHOOSETHEME_EndScroll, {this, &StartView::OnEndScroll});
    m_listening = true;
}

void StartView::OnDestroy() {
    if (!m_listening) return;
    EventManager& events = EventManager::Instance();
    events.RemoveListener(EventNames::OnChangeCurrentTheme, {this, &StartView::OnChangeCurrentTheme});
    events.RemoveListener(EventConfig::EVENT_CHOOSETHEME_BeginScroll, {this, &StartView::OnBeginScroll});
    events.RemoveListener(EventConfig::EVENT_CHOOSETHEME_EndScroll, {this, &StartView::OnEndScroll});
    m_listening = false;
}

void StartView::OnOpen(int theme) {
    themeId = theme;
    ShowTheme();
}

void StartView::ShowTheme() {
    const ThemeData* theme = ThemeLook::Find(themeId, "StartView");
    ThemeLook::ShowNameAndPicture(themeId, theme, ThemeNameText.Get(), ThemeButton.Get());
    if (GameObject* promotion = PromotUI.Get()) promotion->SetActive(false);
    ThemeLook::ShowLock(ThemeLook::IsLocked(themeId, theme), theme, ThemeButton.Get(), UnlockText.Get());
}

void StartView::OnBeginScale(float from, float to) {
    endScaler = to;
    scalerValue = Mathf::Lerp(from, to, kScaleRate * Updater::delta());
    StartUpdate = true;
    if (std::fabs(scalerValue - to) < kScaleArrival) {
        scalerValue = to;
        StartUpdate = false;
    }
    if (GameObject* level = Level.Get())
        level->GetTransform()->SetLocalScale({scalerValue, scalerValue, scalerValue});
}

void StartView::Update() {
    if (StartUpdate) OnBeginScale(scalerValue, endScaler);
}

void StartView::OnReverScale(float value) {
    StartUpdate = false;
    scalerValue = value;
    if (GameObject* level = Level.Get()) level->GetTransform()->SetLocalScale({value, value, value});
}

void StartView::OnSelectTheme() {
    GameCtrl::SetCurrentTheme(themeId);
}

void StartView::OnClickStartBtn() {
    MenuActions::StartCurrentTheme();
}

void StartView::OnClickThemeBtn() {
    MenuActions::OpenThemeList();
}

void StartView::OnChangeCurrentTheme(const std::any&) {
    // The card keeps its own theme; the menu moves the carousel to the current one.
    ShowTheme();
}

void StartView::OnBeginScroll(const std::any&) {}

void StartView::OnEndScroll(const std::any&) {}
