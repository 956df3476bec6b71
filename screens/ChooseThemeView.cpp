/*
 * Passes the screen's create, display and hide steps on to the stage list, after the base class
 * has handled each.
 */
#include "screens/ChooseThemeView.h"

#include "framework/Analytics.h"

void ChooseThemeView::OnCreate() {
    UIBase::OnCreate();
    const WidgetLookup widgets(GetGameObject(), "ChooseThemeView");
    // Later steps reach the list only through this handle; when it is empty they skip the list.
    stagelistCtrl = widgets.Get<StageListUICtrl>("offset");
    if (StageListUICtrl* list = stagelistCtrl.Get()) list->OnCreate();
}

void ChooseThemeView::OnDisplay() {
    UIBase::OnDisplay();
    if (StageListUICtrl* list = stagelistCtrl.Get()) list->OnDisplay();
    Analytics::LogClickYEVO("ChooseLevel");
}

void ChooseThemeView::OnHide() {
    UIBase::OnHide();
    if (StageListUICtrl* list = stagelistCtrl.Get()) list->OnHide();
}

void ChooseThemeView::OnRegisterEvent() {
    UIBase::OnRegisterEvent();
}

void ChooseThemeView::OnUnregisterEvent() {
    UIBase::OnUnregisterEvent();
}
