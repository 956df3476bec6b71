/*
 * Registers the screen components with the engine's type registry and connects the hook through
 * which game code opens the skill choice. Some types are described here field by field and method
 * by method; the others go through RegisterTypes. InstallScreens does its work on the first call
 * only, and AreScreensInstalled tells whether that call has been made.
 */
#include "screens/ScreensInstall.h"

#include "engine/core/TypeRegistration.h"
#include "engine/core/TypeRegistry.h"
#include "framework/UIManager.h"
#include "game/GameHooks.h"
#include "screens/ChooseSkillItem.h"
#include "screens/ChooseSkillUIView.h"
#include "screens/ChooseThemeView.h"
#include "screens/CombatDoors.h"
#include "screens/DropGoodsEffectUI.h"
#include "screens/EquipDetailView.h"
#include "screens/EquipItemUI.h"
#include "screens/GameView.h"
#include "screens/PauseView.h"
#include "screens/TipsUI.h"
#include "screens/EquipView.h"
#include "screens/LoadingView.h"
#include "screens/MainStartView.h"
#include "screens/MainUIScrollRectInsideCtrl.h"
#include "screens/MainView.h"
#include "screens/NoticeView.h"
#include "screens/ResultView.h"
#include "screens/ReviveView.h"
#include "screens/ScrollRectBase.h"
#include "screens/ShopView.h"
#include "screens/SkillItem.h"
#include "screens/StageList.h"
#include "screens/StartView.h"
#include "screens/StoneViews.h"
#include "screens/ThemeFace.h"
#include "screens/UIItemBlood.h"
#include "screens/UIItemDamage.h"
#include "screens/TweenDelay.h"
#include "screens/TweenLoop.h"
#include "screens/TweenOpen.h"
#include "screens/TweenPosition.h"
#include "screens/TweenRotation.h"
#include "screens/TweenScale.h"
#include "screens/UITweener.h"

using engine::TypeBuilder;
using engine::TypeRegistry;

namespace {
// Set once and not reset in this code, so the registrations last for the life of the process.
bool s_installed = false;
}  // namespace

void InstallScreens() {
    // A repeated call returns here, which keeps each type from being registered twice. The flag is
    // set before the work starts, so a nested call would return as well. It is a plain bool
    // without a lock, so calls are expected from one thread.
    if (s_installed) return;
    s_installed = true;
    TypeRegistry::RegisterComponent<ScrollRectBase, engine::ScrollRect>(
        "ScrollRectBase", [](TypeBuilder<ScrollRectBase>& type) {
            // The string is the name the registry knows the field by, and the member pointer says
            // where the value lives. The two are independent: renaming the C++ member leaves the
            // registered name as it was, while changing the string changes what a lookup by name
            // finds.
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
        // Methods are registered by name in the same way as fields, so these handlers can be found
        // from their text names; the names have to stay in step with whatever refers to them.
        type.Method("StartButtonHandler", &MainView::StartButtonHandler);
        type.Method("OnClickStrengthButton", &MainView::OnClickStrengthButton);
    });
    TypeRegistry::RegisterComponent<ThemeFace, engine::Behaviour>(
        "ThemeFace", [](TypeBuilder<ThemeFace>& type) {
            type.Method("OnClickStartBtn", &ThemeFace::OnClickStartBtn);
            type.Method("OnClickThemeBtn", &ThemeFace::OnClickThemeBtn);
        });
    // The second template argument names the direct base. ThemeFace is registered just above,
    // before the two types that derive from it, and ScrollRectBase likewise comes before
    // ScrollIntStageListCtrl.
    TypeRegistry::RegisterComponent<StartView, ThemeFace>("StartView", [](TypeBuilder<StartView>& type) {
        type.Method("OnSelectTheme", &StartView::OnSelectTheme);
    });
    // The empty builder adds no fields or methods of its own; the call still makes the type and
    // its base known under this name.
    TypeRegistry::RegisterComponent<MainStartView, ThemeFace>("MainStartView",
                                                              [](TypeBuilder<MainStartView>&) {});
    TypeRegistry::RegisterComponent<ShopView, engine::Behaviour>("ShopView", [](TypeBuilder<ShopView>&) {});
    TypeRegistry::RegisterComponent<ScrollIntStageListCtrl, ScrollRectBase>(
        "ScrollIntStageListCtrl", [](TypeBuilder<ScrollIntStageListCtrl>&) {});
    // These types need no builder here: their headers describe them with ENGINE_COMPONENT, as
    // ResultView does with its base and its EquipItemUIPrefab field. A new screen declared that
    // way has to be added to one of these lists as well.
    engine::RegisterTypes<UIItemBlood, UIItemDamage, EquipItemUI, EquipView, EquipDetailView, NoticeItem,
                          NoticeView, StageListSkillsCtrl, StageListOneCtrl, StageListUICtrl, ChooseThemeView,
                          ReviveView, ResultView>();
    engine::RegisterTypes<UITweener, TweenPosition, TweenRotation, TweenScale, TweenOpen, TweenLoop,
                          TweenDelay>();
    engine::RegisterTypes<GameView, DropGoodsEffectUI, PauseView, TipsUI, ChooseSkillUIView, ChooseSkillItem,
                          SkillItem>();
    InstallCombatDoors();
    engine::RegisterTypes<EndView, PlayView, ResurrectionView>();
    // The keeper's touch opens the roll over the paused game.
    GameHooks::Current().OpenSkillChoice = [] { UIManager::Instance().OpenUI(UITYPE::ChooseSkillUIView); };
}

// True from the start of the first InstallScreens call, not from its end.
bool AreScreensInstalled() {
    return s_installed;
}
