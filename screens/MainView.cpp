/*
 * Builds the main menu and keeps two scroll views in step: a page view of three pages and a
 * carousel of theme cards. Creation finds the widgets first, then makes the pages and cards that
 * the later steps address by index. Each display opens on the start page with the carousel shown
 * and the page view hidden; a tab press swaps the page view in and slides it, and the finish
 * callback brings the carousel back on the start page. GameCtrl holds the chosen theme, while
 * currentPage and theme_currentPage hold the positions and must follow every move.
 */
#include "screens/MainView.h"

#include <algorithm>
#include <string>

#include "combat/Player.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/DataManager.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "framework/MyUtils.h"
#include "game/GameCtrl.h"
#include "model/EquipManager.h"
#include "model/RoleManager.h"
#include "screens/MenuActions.h"
#include "screens/ThemeLook.h"

using namespace engine;

namespace {

constexpr std::string_view kEquipPageTemplate = "Prefabs/UI/EquipView";
constexpr std::string_view kStartPageTemplate = "Prefabs/UI/MainStartView";
constexpr std::string_view kShopPageTemplate = "Prefabs/UI/ShopView";
constexpr std::string_view kThemeCardTemplate = "Prefabs/UI/StartView";

// One list serves both registering and unregistering, so a name added here is also removed again.
constexpr std::array<std::string_view, 6> kEquipEvents = {
    EventConfig::E_EQUIP_ADDNEW,       EventConfig::E_EQUIP_REMOVE,        EventConfig::E_EQUIP_UPGRADE,
    EventConfig::E_EQUIP_PLAYER_PUTON, EventConfig::E_EQUIP_PLAYER_PUTOFF, EventConfig::E_EQUIP_ISNEW};

void SetActive(GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// Switches the whole object the component sits on, not the component alone; an empty handle is
// passed over.
template <class T>
void SetActive(const Handle<T>& component, bool active) {
    if (T* found = component.Get()) found->GetGameObject()->SetActive(active);
}

// A page or card from its template under `parent`, placed at the parent's origin.
template <class T>
T* MakeChild(std::string_view path, Transform* parent) {
    GameObject* copy = MyUtils::AddPrefabByName(path, parent);
    if (copy == nullptr) return nullptr;
    Transform* transform = copy->GetTransform();
    transform->SetLocalPosition(Vector3::Zero());
    transform->SetLocalEulerAngles(Vector3::Zero());
    transform->SetLocalScale(Vector3::One());
    T* component = copy->GetComponent<T>();
    if (component == nullptr)
        Log::Error("MainView: the template \"{}\" has no {}", path, TypeRegistry::Find<T>()->name);
    return component;
}

}  // namespace

// ---- Creation --------------------------------------------------------------------------------

void MainView::OnCreate() {
    UIBase::OnCreate();
    if (Player* hero = Player::Instance()) hero->ShowSelf(false);
    // Everything below works through the handles found here. A missing widget leaves its handle
    // null, so each use tests it first.
    LookUpWidgets();
    FitPagesToLargeScreens();
    UIBase::SetBtnFunc(StrengthButton.Get(), [this] { OnClickStrengthButton(); });
    if (ScrollRectBase* pages = mScrollRect.Get()) pages->SetWhole(_grid.Get(), kPageCount);
    MakePages();
    // Empty event data is enough, because both handlers read the current state and ignore their
    // argument.
    OnChangeGold({});
    OnShowEquipRedPoint({});
    UIBase::SetBtnFunc(StartButton.Get(), [this] { StartButtonHandler(); });
    // Added here and not in OnRegisterEvent, so its removal belongs to OnDestroy;
    // m_listeningToStrength tells OnDestroy that there is something to remove.
    EventManager::Instance().AddListener(EventNames::OnRefreshStrengthValue,
                                         {this, &MainView::OnRefreshStrengthValue});
    m_listeningToStrength = true;
    MakeThemeCards();
    for (size_t i = 0; i < btnList.size(); ++i) {
        // The index is captured by value, so each button keeps its own tab number after the loop
        // has ended.
        UIBase::SetBtnFunc(btnList[i].Get(), [this, i] { OnTab(static_cast<int>(i)); });
    }
}

void MainView::LookUpWidgets() {
    const WidgetLookup widgets(GetGameObject(), "MainView");
    StartButton = widgets.Get<Button>("StartButton");
    mScrollRect = widgets.Get<ScrollRectBase>("ScrollView");
    _grid = widgets.Get<GridLayoutGroup>("Content");
    theme_mScrollRect = widgets.Get<ScrollRectBase>("ThemeScrollView");
    theme_grid = widgets.Get<GridLayoutGroup>("ThemeContent");
    Front = widgets.Object("Front");
    PromotUI = widgets.Object("PromotUI");
    GroupPopup = widgets.Object("PopupGroup");
    // A missing button still takes its place as an empty handle, so an index in this list stays
    // equal to the tab number: 0 equipment, 1 start, 2 shop.
    btnList.clear();
    for (const char* name : {"Button_0", "Button_1", "Button_2"})
        btnList.emplace_back(widgets.Get<Button>(name));
    StrengthButton = widgets.Get<Button>("StrengthButton");
    StrengthText = widgets.Get<Text>("StrengthText");
    GoldText = widgets.Get<Text>("GoldText");
}

void MainView::FitPagesToLargeScreens() {
    // One side beyond the design size is enough to go on; a screen within both keeps the cell
    // sizes of the template.
    if (Screen::Width() <= GameCtrl::DesignWidth && Screen::Height() <= GameCtrl::DesignHeight) return;
    // One page must fill its view. The canvas keeps the design width whatever the screen, so
    // the view's own size in canvas units is what fills it, not the screen's pixels.
    auto fit = [](ScrollRectBase* view, GridLayoutGroup* grid) {
        if (view == nullptr || grid == nullptr) return;
        const Rect viewport = view->GetViewRect().GetRect();
        grid->cellSize = {viewport.width, viewport.height};
        grid->SetDirty();
    };
    fit(mScrollRect.Get(), _grid.Get());
    fit(theme_mScrollRect.Get(), theme_grid.Get());
}

void MainView::MakePages() {
    // Without the grid the pages hang from the menu itself, so their handles can still be filled.
    Transform* pages = _grid.Get() != nullptr ? _grid->GetTransform() : GetTransform();
    // Made in the order of kEquipPage, kStartPage and kShopPage, since the pages are addressed by
    // index.
    m_EquipView = MakeChild<EquipView>(kEquipPageTemplate, pages);
    m_StartView = MakeChild<MainStartView>(kStartPageTemplate, pages);
    m_ShopView = MakeChild<ShopView>(kShopPageTemplate, pages);
    // The equipment page gets its creation, event, display and hide calls from this class, so a
    // change to one of those steps here must keep it included.
    if (EquipView* equipment = m_EquipView.Get()) equipment->OnCreate();
}

void MainView::MakeThemeCards() {
    Transform* cards = theme_grid.Get() != nullptr ? theme_grid->GetTransform() : GetTransform();
    startViewList.clear();
    const int themes = GameCtrl::maxTheme();
    // Theme ids count from 1 and cards from 0: with three themes, cards 0, 1 and 2 show themes 1,
    // 2 and 3.
    for (int theme = 1; theme <= themes; ++theme) {
        if (StartView* card = MakeChild<StartView>(kThemeCardTemplate, cards))
            startViewList.emplace_back(card);
    }
    if (ScrollRectBase* carousel = theme_mScrollRect.Get()) {
        // The page count is the number of cards really made, not the catalogue's number of themes.
        carousel->SetWhole(theme_grid.Get(), static_cast<int>(startViewList.size()));
        carousel->GetGameObject()->SetActive(false);
    }
}

// ---- Display ---------------------------------------------------------------------------------

void MainView::OnRegisterEvent() {
    UIBase::OnRegisterEvent();
    EventManager& events = EventManager::Instance();
    for (std::string_view name : kEquipEvents)
        events.AddListener(name, {this, &MainView::OnShowEquipRedPoint});
    events.AddListener(EventNames::OnChangeGold, {this, &MainView::OnChangeGold});
    events.AddListener(EventNames::OnChangeCurrentTheme, {this, &MainView::OnChangeCurrentTheme});
    if (EquipView* equipment = m_EquipView.Get()) equipment->OnRegisterEvent();
}

// Mirrors OnRegisterEvent entry for entry, the equipment page included; a listener added there
// needs its removal here.
void MainView::OnUnregisterEvent() {
    UIBase::OnUnregisterEvent();
    EventManager& events = EventManager::Instance();
    for (std::string_view name : kEquipEvents)
        events.RemoveListener(name, {this, &MainView::OnShowEquipRedPoint});
    events.RemoveListener(EventNames::OnChangeGold, {this, &MainView::OnChangeGold});
    events.RemoveListener(EventNames::OnChangeCurrentTheme, {this, &MainView::OnChangeCurrentTheme});
    if (EquipView* equipment = m_EquipView.Get()) equipment->OnUnregisterEvent();
}

void MainView::OnDisplay() {
    UIBase::OnDisplay();
    SetActive(PromotUI.Get(), false);
    // Set before SetPage, because the finish callback reads currentPage to decide whether the
    // carousel comes back.
    currentPage = kStartPage;
    ScrollRectBase* pages = mScrollRect.Get();
    if (pages != nullptr) {
        // Page turns come from SetPage, here and in TouchPage, not from dragging.
        pages->SetUseDrag(false);
        pages->SetPage(kStartPage, false, [this] { mScrollPageAniFinish(); });
    }
    OnChangeGold({});
    ShowStrength();
    ScrollRectBase* carousel = theme_mScrollRect.Get();
    if (carousel != nullptr) {
        carousel->ValueChanged = [this](Vector2 position) { theme_scrollpercentx = position.x; };
        carousel->EndDragItem = [this](int page) { themeEndDragItem(page); };
    }
    for (size_t i = 0; i < startViewList.size(); ++i) {
        if (StartView* card = startViewList[i].Get()) card->OnOpen(static_cast<int>(i) + 1);
    }
    if (startViewList.empty()) {
        Log::Error("MainView: the level catalogue has no themes; there is no theme to start");
    }
    // Every visit starts on the highest unlocked theme; a saved value beyond the cards
    // shows the nearest card (the saved value stays as it is).
    theme_currentPage = ThemePage(GameCtrl::currentMaxTheme());
    // The clamped card is turned back into a theme id. With five cards and a highest unlocked
    // theme of 7, ThemePage gives 4 and theme 5 becomes the current one.
    GameCtrl::SetCurrentTheme(theme_currentPage + 1);
    // From here on the two views change visibility as a pair, one shown while the other is hidden.
    SetActive(mScrollRect, false);
    SetActive(theme_mScrollRect, true);
    RefreshStarBtn();
    if (carousel != nullptr) carousel->SetPage(theme_currentPage, false, nullptr);
    // Sets every card's scale outright, 1 for the current one and 0.4 for the rest, so nothing
    // remains of the scales left by the last visit.
    for (size_t i = 0; i < startViewList.size(); ++i) {
        if (StartView* card = startViewList[i].Get()) {
            card->OnReverScale(static_cast<int>(i) == theme_currentPage ? 1.0f : kCardAsideScale);
        }
    }
    if (MainStartView* start = m_StartView.Get()) start->OnOpen();
}

void MainView::OnHide() {
    UIBase::OnHide();
    // The note goes with the screen without waiting for HidePopupLater, so the next visit does not
    // open with it showing.
    SetActive(GroupPopup.Get(), false);
}

void MainView::OnDestroy() {
    if (m_listeningToStrength) {
        EventManager::Instance().RemoveListener(EventNames::OnRefreshStrengthValue,
                                                {this, &MainView::OnRefreshStrengthValue});
        m_listeningToStrength = false;
    }
    // The listeners from OnRegisterEvent are dropped here only when the menu is destroyed while
    // still displayed.
    if (isDisplay) OnUnregisterEvent();
}

int MainView::ThemePage(int themeId) const {
    // Without cards the upper bound below would be -1, and std::clamp requires that it not be less
    // than the lower one.
    if (startViewList.empty()) return 0;
    return std::clamp(themeId - 1, 0, static_cast<int>(startViewList.size()) - 1);
}

StartView* MainView::Card(int page) const {
    // Page 0 is also out of range while there are no cards, so callers must expect null even for a
    // page from ThemePage.
    if (page < 0 || page >= static_cast<int>(startViewList.size())) return nullptr;
    return startViewList[static_cast<size_t>(page)].Get();
}

// ---- Buttons and tabs --------------------------------------------------------------------------

void MainView::StartButtonHandler() {
    MenuActions::OpenNotice();
}

void MainView::OnClickStrengthButton() {}

void MainView::OnTab(int index) {
    if (index == kShopPage) {
        // The shop is not open yet: a note shows for a moment instead.
        if (GameObject* popup = GroupPopup.Get()) {
            popup->SetActive(true);
            StartCoroutine(HidePopupLater());
        }
        // Leaves before the marker, currentPage or the visible view change, so the menu stays on
        // the page it was on.
        return;
    }
    if (index == currentPage) return;
    // The slide happens in the page view, so it replaces the carousel first; mScrollPageAniFinish
    // swaps them back if the slide ends on the start page.
    SetActive(mScrollRect, true);
    SetActive(theme_mScrollRect, false);
    // Opens the arriving page before the slide starts. TouchPage follows because it overwrites
    // currentPage, from which it must first learn which page is being left.
    refreshFrontPos(index);
    TouchPage(index);
}

Coroutine MainView::HidePopupLater() {
    co_await WaitForSeconds{kPopupSeconds};
    SetActive(GroupPopup.Get(), false);
}

void MainView::refreshFrontPos(int index) {
    Transform* marker = Front.Get() != nullptr ? Front->GetTransform() : nullptr;
    // Both side pages hide the start button at once. The start page has no branch, as
    // RefreshStarBtn decides about the button when the slide has ended.
    if (index == kEquipPage) {
        SetActive(StartButton, false);
        if (EquipView* equipment = m_EquipView.Get()) equipment->OnDisplay();
    } else if (index == kShopPage) {
        SetActive(StartButton, false);
        if (ShopView* shop = m_ShopView.Get()) shop->OnOpen();
    }
    // The marker's x is counted from the middle tab: index 0 gives -360, index 1 gives 0 and index
    // 2 gives 360.
    if (marker != nullptr)
        marker->SetLocalPosition({static_cast<float>(index - kStartPage) * kFrontStep, kFrontY, 0.0f});
}

void MainView::TouchPage(int next) {
    if (currentPage == kEquipPage) {
        if (EquipView* equipment = m_EquipView.Get()) equipment->OnHide();
    }
    const bool changed = next != currentPage;
    // Stored before SetPage so that the finish callback sees the destination, however soon it
    // comes.
    currentPage = next;
    if (!changed) return;
    if (ScrollRectBase* pages = mScrollRect.Get())
        pages->SetPage(next, true, [this] { mScrollPageAniFinish(); });
}

void MainView::mScrollPageAniFinish() {
    // Tests the latest target and not the page the slide began for, so after a quick second tab
    // press the newer choice counts. On the equipment page the page view simply stays visible.
    if (currentPage != kStartPage) return;
    SetActive(mScrollRect, false);
    SetActive(theme_mScrollRect, true);
    RefreshStarBtn();
}

void MainView::RefreshStarBtn() {
    bool playable = false;
    if (!startViewList.empty()) {
        const int current = GameCtrl::CurrentTheme();
        const ThemeData* theme = ThemeLook::Find(current, "MainView");
        // With a highest unlocked theme of 2, themes 1 and 2 are playable, and theme 3 only if its
        // preThemeNum is 0. A theme that is not found is not playable.
        playable = theme != nullptr && (GameCtrl::currentMaxTheme() >= current || theme->preThemeNum == 0);
    }
    SetActive(StartButton, playable);
    if (MainStartView* start = m_StartView.Get()) start->OnOpen();
}

// ---- Theme carousel ------------------------------------------------------------------------------

void MainView::themeEndDragItem(int page) {
    themeTouchPage(page);
}

void MainView::themeTouchPage(int page) {
    // Shrinks the old card while theme_currentPage still points to it. If the drag ended on the
    // same card, it is scaled up again below.
    if (StartView* left = Card(theme_currentPage)) left->OnReverScale(kCardAsideScale);
    const bool changed = page != theme_currentPage;
    // Updated before SetCurrentTheme, so a theme change event raised during that call would find
    // the page already matching and shrink no card.
    theme_currentPage = page;
    GameCtrl::SetCurrentTheme(page + 1);
    if (changed) {
        if (ScrollRectBase* carousel = theme_mScrollRect.Get()) carousel->SetPage(page, true, nullptr);
    }
    if (StartView* card = Card(page)) card->OnBeginScale(kCardAsideScale, 1.0f);
    RefreshStarBtn();
}

void MainView::OnChangeCurrentTheme(const std::any&) {
    // The theme list chose another theme: the carousel shows that card, so the card in the
    // middle is always the theme the start button plays.
    const int page = ThemePage(GameCtrl::CurrentTheme());
    if (page != theme_currentPage) {
        if (StartView* left = Card(theme_currentPage)) left->OnReverScale(kCardAsideScale);
    }
    // Unlike themeTouchPage, this follows a theme already set in GameCtrl: it does not set it
    // again, and it places the carousel and the card scale without animation.
    theme_currentPage = page;
    if (ScrollRectBase* carousel = theme_mScrollRect.Get()) carousel->SetPage(page, false, nullptr);
    if (StartView* card = Card(page)) card->OnReverScale(1.0f);
    RefreshStarBtn();
}

// ---- Gold, stamina, equipment ----------------------------------------------------------------------

void MainView::OnShowEquipRedPoint(const std::any&) {
    const auto& manager = DataManager::Instance().EquipManager;
    if (UIImage* redPoint = ImgEquipRedPoint.Get()) {
        // Without an equipment manager the red point is hidden, the same as when there is nothing
        // new.
        redPoint->GetGameObject()->SetActive(manager != nullptr && manager->GetMainUIShowNew());
    }
}

void MainView::OnChangeGold(const std::any&) {
    // Shows 0 while there is no player role to read from.
    const int32_t gold = RoleManager::PlayerRoleInfo ? RoleManager::PlayerRoleInfo->Gold : 0;
    if (Text* text = GoldText.Get()) text->SetText(std::to_string(gold));
}

void MainView::OnRefreshStrengthValue(const std::any&) {
    ShowStrength();
}

void MainView::ShowStrength() {
    // A negative stamina value is displayed as 0; the stored value is not changed.
    if (Text* text = StrengthText.Get())
        text->SetText(std::to_string(std::max(0, GameCtrl::StrengthValue())));
}
