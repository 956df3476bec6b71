#include "screens/ScreensInstall.h"

#include "engine/core/TypeRegistration.h"
#include "engine/core/TypeRegistry.h"
#include "screens/CombatDoors.h"
#include "screens/EquipView.h"
#include "screens/LoadingView.h"
#include "screens/MainStartView.h"
#include "screens/MainUIScrollRectInsideCtrl.h"
#include "screens/MainView.h"
#include "screens/ScrollRectBase.h"
#include "screens/ShopView.h"
#include "screens/StartView.h"
#include "screens/StoneViews.h"
#include "screens/ThemeFace.h"
#include "screens/UIItemBlood.h"
#include "screens/UIItemDamage.h"

using engine::TypeBuilder;
using engine::TypeRegistry;

namespace {
bool s_installed = false;
}  // namespace

void InstallScreens() {
    if (s_installed) return;
    s_installed = true;
    TypeRegistry::RegisterComponent<ScrollRectBase, engine::ScrollRect>(
        "ScrollRectBase", [](TypeBuilder<ScrollRectBase>& type) {
            type.Field("_usegrag", &ScrollRectBase::_usegrag);
            type.Field("DragDisableForce", &ScrollRectBase::DragDisableForce);
            type.Field("bUseScrollEvent", &ScrollRectBase::bUseScrollEvent);
            type.Field("SpeedCritical", &ScrollRectBase::SpeedCritical);
        });
    TypeRegistry::RegisterComponent<MainUIScrollRectInsideCtrl, engine::Behaviour>(
        "MainUIScrollRectInsideCtrl", [](TypeBuilder<MainUIScrollRectInsideCtrl>& type) {
            type.Field("anotherScrollRect", &MainUIScrollRectInsideCtrl::anotherScrollRect);
            type.Field("thisIsUpAndDown", &MainUIScrollRectInsideCtrl::thisIsUpAndDown);
        });
    TypeRegistry::RegisterComponent<LoadingView, UIBase>("LoadingView", [](TypeBuilder<LoadingView>& type) {
        type.Field("LoadingSlide", &LoadingView::LoadingSlide);
        type.Field("ProgressText", &LoadingView::ProgressText);
    });
    TypeRegistry::RegisterComponent<MainView, UIBase>("MainView", [](TypeBuilder<MainView>& type) {
        type.Field("ImgEquipRedPoint", &MainView::ImgEquipRedPoint);
        type.Method("StartButtonHandler", &MainView::StartButtonHandler);
        type.Method("OnClickStrengthButton", &MainView::OnClickStrengthButton);
    });
    TypeRegistry::RegisterComponent<ThemeFace, engine::Behaviour>(
        "ThemeFace", [](TypeBuilder<ThemeFace>& type) {
            type.Method("OnClickStartBtn", &ThemeFace::OnClickStartBtn);
            type.Method("OnClickThemeBtn", &ThemeFace::OnClickThemeBtn);
        });
    TypeRegistry::RegisterComponent<StartView, ThemeFace>("StartView", [](TypeBuilder<StartView>& type) {
        type.Method("OnSelectTheme", &StartView::OnSelectTheme);
    });
    TypeRegistry::RegisterComponent<MainStartView, ThemeFace>("MainStartView",
                                                              [](TypeBuilder<MainStartView>&) {});
    TypeRegistry::RegisterComponent<ShopView, engine::Behaviour>("ShopView", [](TypeBuilder<ShopView>&) {});
    TypeRegistry::RegisterComponent<EquipView, engine::Behaviour>("EquipView",
                                                                  [](TypeBuilder<EquipView>&) {});
    engine::RegisterTypes<UIItemBlood, UIItemDamage>();
    InstallCombatDoors();
    engine::RegisterTypes<EndView, PlayView, ResurrectionView>();
}

bool AreScreensInstalled() {
    return s_installed;
}
