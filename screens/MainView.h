// The main menu (screen MainView): gold and stamina, three tabs over a horizontal page view
// (equipment, start and shop pages) and, over the start page, the carousel of theme cards
// whose centre card is the theme the start button plays. Created once and kept.
#pragma once

#include <any>
#include <array>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/UIBase.h"
#include "screens/EquipView.h"
#include "screens/MainStartView.h"
#include "screens/NameContract.h"
#include "screens/ScrollRectBase.h"
#include "screens/ShopView.h"
#include "screens/StartView.h"

class MainView : public UIBase {
public:
    static constexpr int kEquipPage = 0;
    static constexpr int kStartPage = 1;
    static constexpr int kShopPage = 2;
    static constexpr int kPageCount = 3;
    static constexpr float kFrontY = 23.0f;
    static constexpr float kFrontStep = 360.0f;  // the marker's x per tab from the middle one
    static constexpr float kPopupSeconds = 1.0f;
    static constexpr float kCardAsideScale = 0.4f;
    static constexpr std::array<NamedWidget, 14> kNames = {{{"StartButton", "Button"},
                                                            {"ScrollView", "ScrollRectBase"},
                                                            {"Content", "GridLayoutGroup"},
                                                            {"ThemeScrollView", "ScrollRectBase"},
                                                            {"ThemeContent", "GridLayoutGroup"},
                                                            {"Front", ""},
                                                            {"PromotUI", ""},
                                                            {"PopupGroup", ""},
                                                            {"Button_0", "Button"},
                                                            {"Button_1", "Button"},
                                                            {"Button_2", "Button"},
                                                            {"StrengthButton", "Button"},
                                                            {"StrengthText", "Text"},
                                                            {"GoldText", "Text"}}};

    engine::Handle<engine::Button> StartButton;
    engine::Handle<ScrollRectBase> mScrollRect;  // the page view
    engine::Handle<engine::GridLayoutGroup> _grid;
    engine::Handle<ScrollRectBase> theme_mScrollRect;  // the carousel
    engine::Handle<engine::GridLayoutGroup> theme_grid;
    engine::Handle<engine::GameObject> Front;  // the tab marker
    engine::Handle<engine::GameObject> PromotUI;
    engine::Handle<engine::GameObject> GroupPopup;
    std::vector<engine::Handle<engine::Button>> btnList;
    engine::Handle<engine::Button> StrengthButton;
    engine::Handle<engine::Text> StrengthText;
    engine::Handle<engine::Text> GoldText;
    engine::Handle<engine::UIImage> ImgEquipRedPoint;  // set in the template
    engine::Handle<EquipView> m_EquipView;
    engine::Handle<MainStartView> m_StartView;
    engine::Handle<ShopView> m_ShopView;
    std::vector<engine::Handle<StartView>> startViewList;  // card i shows theme i + 1
    int currentPage = kStartPage;
    int theme_currentPage = 1;
    float scrollpercentx = 0.0f;
    float theme_scrollpercentx = 0.0f;

    void StartButtonHandler();
    void OnClickStrengthButton();
    void OnTab(int index);
    void refreshFrontPos(int index);
    void TouchPage(int next);
    void mScrollPageAniFinish();
    void RefreshStarBtn();
    void themeEndDragItem(int page);
    void themeTouchPage(int page);
    void OnShowEquipRedPoint(const std::any& data);
    void OnChangeGold(const std::any& data);
    void OnRefreshStrengthValue(const std::any& data);
    void OnChangeCurrentTheme(const std::any& data);

protected:
    void OnCreate() override;
    void OnDisplay() override;
    void OnHide() override;
    void OnRegisterEvent() override;
    void OnUnregisterEvent() override;
    void OnDestroy() override;

private:
    void LookUpWidgets();
    void FitPagesToLargeScreens();
    void MakePages();
    void MakeThemeCards();
    // The card page for a theme id, kept inside the cards there are.
    [[nodiscard]] int ThemePage(int themeId) const;
    [[nodiscard]] StartView* Card(int page) const;
    void ShowStrength();
    engine::Coroutine HidePopupLater();
    bool m_listeningToStrength = false;
};
