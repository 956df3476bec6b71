/*
 * Redraws the start page from the current theme, both on opening and on each theme change, and
 * shows the start button only while ShowTheme does not report that theme as locked.
 */
#include "screens/MainStartView.h"

#include "framework/UIBase.h"
#include "game/GameCtrl.h"

using namespace engine;

void MainStartView::Awake() {
    const WidgetLookup widgets(GetGameObject(), "MainStartView");
    LookUpAndListen(widgets);
    startBtn = widgets.Get<Button>("Start_Button");
    UIBase::SetBtnFunc(startBtn.Get(), [this] { OnClickStartBtn(); });
}

void MainStartView::OnOpen() {
    const bool locked = ShowTheme(GameCtrl::CurrentTheme(), "MainStartView");
    if (Button* button = startBtn.Get()) button->GetGameObject()->SetActive(!locked);
}

void MainStartView::OnChangeCurrentTheme(const std::any&) {
    OnOpen();
}
