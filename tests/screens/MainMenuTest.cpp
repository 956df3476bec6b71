// The main menu as a player meets it: what a cold start shows, which card it opens on,
// swiping the theme carousel onto a locked theme, the tabs and their marker, the theme
// chosen elsewhere, big screens, and a catalogue without themes or without a theme's row.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "framework/UIGray.h"
#include "model/EquipManager.h"
#include "model/RoleManager.h"
#include "tests/screens/MenuFixture.h"

namespace screentest {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Vector2;
using engine::Vector3;

// Counts Error and Exception records together and leaves warnings out. The test of a theme without
// its row depends on that split: it expects a Warning line and still a count of 0.
int ErrorLines(const LogCapture& capture) {
    const auto records = capture.Records();
    return static_cast<int>(std::count_if(records.begin(), records.end(), [](const auto& record) {
        return record.level == LogLevel::Error || record.level == LogLevel::Exception;
    }));
}

class MainMenuTest : public GameTest {};

// Boots with no saved progress set by the test, so the expected values are those of a new player:
// no gold, 20 stamina and only theme 1 open.
TEST_F(MainMenuTest, AColdStartShowsGoldStaminaTheMarkerAndTheFirstThemeReadyToStart) {
    // Made before the boot, so that errors logged while the loading screen runs count as well as
    // those of the menu itself.
    LogCapture capture;
    ASSERT_TRUE(BootToMenu());
    MainView* menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(ErrorLines(capture), 0);
    EXPECT_EQ(TextOf(menu->GoldText.Get()), "0");
    EXPECT_EQ(TextOf(menu->StrengthText.Get()), "20");
    EXPECT_EQ(menu->Front->GetTransform()->GetLocalPosition(), Vector3(0, 23, 0));
    EXPECT_EQ(menu->currentPage, MainView::kStartPage);
    // Carousel pages count from 0 and themes from 1, so page 0 goes with theme 1. The same offset
    // of one runs through all the tests here.
    EXPECT_EQ(menu->theme_currentPage, 0);
    EXPECT_EQ(GameCtrl::CurrentTheme(), 1);
    EXPECT_TRUE(IsActive(menu->StartButton.Get()));
    // The two scroll views take turns: the theme carousel is active on the start page, and the
    // page scroller stays off until a tab needs it.
    EXPECT_TRUE(IsActive(menu->theme_mScrollRect.Get()));
    EXPECT_FALSE(IsActive(menu->mScrollRect.Get()));
    ASSERT_EQ(menu->startViewList.size(), 3u);  // one card per theme of the catalogue
    EXPECT_EQ(menu->theme_mScrollRect->Whole_Count, 3);
    StartView* first = menu->startViewList[0].Get();
    EXPECT_EQ(TextOf(first->ThemeNameText.Get()), "Verdant Vale");
    // The card in front has full scale. Cards beside it are held at MainView::kCardAsideScale, as
    // the swipe test checks.
    EXPECT_FLOAT_EQ(first->Level->GetTransform()->GetLocalScale().x, 1.0f);
    EXPECT_FALSE(IsActive(first->UnlockText.Get()));
}

TEST_F(MainMenuTest, GoldStaminaAndTheGearDotFollowTheirEvents) {
    ASSERT_TRUE(BootToMenu());
    MainView* menu = Menu();
    EXPECT_FALSE(IsActive(menu->ImgEquipRedPoint.Get()));
    // The test raises no event for gold or gear: AddGold and AddEquip alone have to bring the
    // change to the menu.
    RoleManager::PlayerRoleInfo->AddGold(250);
    EXPECT_EQ(TextOf(menu->GoldText.Get()), "250");
    DataManager::Instance().EquipManager->AddEquip(111);
    EXPECT_TRUE(IsActive(menu->ImgEquipRedPoint.Get()));
    // Stamina is spent without a check; the menu never shows less than nothing.
    GameCtrl::SetStrengthValue(-5);
    // For stamina the test raises the refresh event itself after each set, and the label is
    // compared right after it, with no frame run in between.
    EventManager::Instance().InvokeEvent(EventNames::OnRefreshStrengthValue);
    EXPECT_EQ(TextOf(menu->StrengthText.Get()), "0");
    GameCtrl::SetStrengthValue(12);
    EventManager::Instance().InvokeEvent(EventNames::OnRefreshStrengthValue);
    EXPECT_EQ(TextOf(menu->StrengthText.Get()), "12");
}

// The saved highest theme, counted from 1 and possibly out of range, with the carousel page it
// should open, counted from 0.
struct SavedTheme {
    int saved;
    int page;
};

class SavedThemeTest : public GameTest, public ::testing::WithParamInterface<SavedTheme> {};

// The expected page is the saved theme minus one, kept within 0 to 2 for the three cards: 2 gives
// page 1, 3 gives page 2, 7 would give 6 and is held at 2, and 0 would give -1 and is held at 0.
// The value is set before the boot because the page is chosen as the menu opens.
TEST_P(SavedThemeTest, TheMenuOpensOnTheHighestUnlockedThemeKeptInsideTheCards) {
    GameCtrl::SetcurrentMaxTheme(GetParam().saved);
    ASSERT_TRUE(BootToMenu());
    MainView* menu = Menu();
    EXPECT_EQ(menu->theme_currentPage, GetParam().page);
    EXPECT_EQ(GameCtrl::CurrentTheme(), GetParam().page + 1);
    // Three cards rest at positions 0, 0.5 and 1, hence page / 2. The divisor is the card count
    // minus one and has to change if the catalogue gains a theme.
    EXPECT_NEAR(menu->theme_mScrollRect->GetHorizontalNormalizedPosition(), GetParam().page / 2.0f, 1e-4f);
    EXPECT_TRUE(IsActive(menu->StartButton.Get()));
    EXPECT_EQ(GameCtrl::currentMaxTheme(), GetParam().saved);  // the saved value is left alone
}

// 7 lies past the last card and 0 before the first, so both ends of the clamp are covered next to
// two ordinary saves.
INSTANTIATE_TEST_SUITE_P(Saves, SavedThemeTest,
                         ::testing::Values(SavedTheme{2, 1}, SavedTheme{3, 2}, SavedTheme{7, 2},
                                           SavedTheme{0, 0}),
                         [](const ::testing::TestParamInfo<SavedTheme>& info) {
                             // The suffix becomes part of the test name, which GoogleTest requires
                             // to be unique, so two rows must not share a saved value.
                             return "Saved" + std::to_string(info.param.saved);
                         });

// With theme 2 as the highest unlocked, the menu opens on page 1, and a single swipe reaches the
// locked theme 3.
TEST_F(MainMenuTest, SwipingOntoALockedThemeGreysItsCardShowsItsUnlockLineAndHidesStart) {
    GameCtrl::SetcurrentMaxTheme(2);
    ASSERT_TRUE(BootToMenu());
    MainView* menu = Menu();
    ASSERT_EQ(menu->theme_currentPage, 1);
    ASSERT_TRUE(ui.Drag(UITYPE::MainView, "ThemeScrollView", Vector2(-300, 0), 5));
    // The page, the theme and the card scales are read only after the glide has come to rest.
    ui.Frames(kSettleFrames);
    EXPECT_EQ(menu->theme_currentPage, 2);
    EXPECT_EQ(GameCtrl::CurrentTheme(), 3);
    EXPECT_FALSE(IsActive(menu->StartButton.Get()));
    StartView* locked = menu->startViewList[2].Get();
    EXPECT_TRUE(IsActive(locked->UnlockText.Get()));
    // The line names the stage before the locked one: theme 3 asks for Stage 2.
    EXPECT_EQ(TextOf(locked->UnlockText.Get()), "Clear Stage 2 to unlock");
    EXPECT_EQ(locked->ThemeButton->GetMaterial(), UIGray::GrayMaterial());
    // Being locked does not shrink a card: the one in front keeps full scale, and the playable one
    // just left goes to the aside scale.
    EXPECT_FLOAT_EQ(locked->Level->GetTransform()->GetLocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(menu->startViewList[1]->Level->GetTransform()->GetLocalScale().x,
                    MainView::kCardAsideScale);

    // Back to theme 2: playable again.
    ASSERT_TRUE(ui.Drag(UITYPE::MainView, "ThemeScrollView", Vector2(300, 0), 5));
    ui.Frames(kSettleFrames);
    EXPECT_EQ(GameCtrl::CurrentTheme(), 2);
    EXPECT_TRUE(IsActive(menu->StartButton.Get()));
    // A playable card has no material set on its button, while a locked one has the grey material.
    EXPECT_EQ(menu->startViewList[1]->ThemeButton->GetMaterial(), nullptr);
}

TEST_F(MainMenuTest, TheShopTabOnlyShowsItsNoteForASecondAndTheGearTabMovesTheMarker) {
    ASSERT_TRUE(BootToMenu());
    MainView* menu = Menu();
    ASSERT_TRUE(ui.Tap(UITYPE::MainView, "Button_2"));
    EXPECT_TRUE(menu->GroupPopup->IsActiveSelf());
    // The shop tab must leave the page alone; only its note appears.
    EXPECT_EQ(menu->currentPage, MainView::kStartPage);
    ui.Frames(70);
    EXPECT_FALSE(menu->GroupPopup->IsActiveSelf());
    EXPECT_TRUE(IsActive(menu->theme_mScrollRect.Get()));

    ASSERT_TRUE(ui.Tap(UITYPE::MainView, "Button_0"));
    EXPECT_EQ(menu->currentPage, MainView::kEquipPage);
    // The marker moves along x only, 360 units to the left of the start tab, and its height stays
    // at 23.
    EXPECT_EQ(menu->Front->GetTransform()->GetLocalPosition(), Vector3(-360, 23, 0));
    EXPECT_FALSE(IsActive(menu->StartButton.Get()));
    // The scroll views swap before the glide starts, since the page scroller has to be visible
    // while it moves.
    EXPECT_TRUE(IsActive(menu->mScrollRect.Get()));
    EXPECT_FALSE(IsActive(menu->theme_mScrollRect.Get()));
    ui.Frames(kSettleFrames);
    // The gear page lies at the left end, 0, while the start page rests at 0.5.
    EXPECT_NEAR(menu->mScrollRect->GetHorizontalNormalizedPosition(), 0.0f, 1e-4f);
    EXPECT_TRUE(IsActive(menu->m_EquipView.Get()));

    ASSERT_TRUE(ui.Tap(UITYPE::MainView, "Button_1"));
    // The marker is checked before the settle frames because it follows the tap, whereas the
    // carousel is expected back only once the glide has ended.
    EXPECT_EQ(menu->Front->GetTransform()->GetLocalPosition(), Vector3(0, 23, 0));
    ui.Frames(kSettleFrames);
    // Back on the start page the carousel takes over again.
    EXPECT_FALSE(IsActive(menu->mScrollRect.Get()));
    EXPECT_TRUE(IsActive(menu->theme_mScrollRect.Get()));
    EXPECT_TRUE(IsActive(menu->StartButton.Get()));
}

TEST_F(MainMenuTest, AThemeChosenElsewhereMovesTheCarouselAtOnceAndRefreshesStart) {
    ASSERT_TRUE(BootToMenu());
    MainView* menu = Menu();
    // The test sets the theme and then raises the event by hand, as another screen would. No frame
    // runs before the checks, so a carousel that glided to the card would fail here.
    GameCtrl::SetCurrentTheme(2);
    EventManager::Instance().InvokeEvent(EventNames::OnChangeCurrentTheme);
    EXPECT_EQ(menu->theme_currentPage, 1);
    EXPECT_NEAR(menu->theme_mScrollRect->GetHorizontalNormalizedPosition(), 0.5f, 1e-4f);
    // Theme 2 needs theme 1 cleared first.
    EXPECT_FALSE(IsActive(menu->StartButton.Get()));
    // Every card still shows its own theme.
    EXPECT_EQ(TextOf(menu->startViewList[0]->ThemeNameText.Get()), "Verdant Vale");
    EXPECT_EQ(TextOf(menu->startViewList[1]->ThemeNameText.Get()), "Sunscorch Ruins");
    // Unlike the cards, m_StartView follows the current theme, so its name changes with the event.
    EXPECT_EQ(TextOf(menu->m_StartView->ThemeNameText.Get()), "Sunscorch Ruins");
}

// A screen size in pixels and the cell sizes expected for it in canvas units: pageCell for the tab
// pages, cardCell for the theme carousel.
struct ScreenCase {
    int width;
    int height;
    Vector2 pageCell;
    Vector2 cardCell;
};

class ScreenSizeTest : public GameTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenSizeTest, PagesFillTheirViewInCanvasUnits) {
    // The size is set before the boot, so the menu lays out its grids for it when it opens.
    engine::Screen::SetResolution(GetParam().width, GetParam().height);
    ASSERT_TRUE(BootToMenu());
    MainView* menu = Menu();
    EXPECT_EQ(menu->_grid->cellSize, GetParam().pageCell);
    EXPECT_EQ(menu->theme_grid->cellSize, GetParam().cardCell);
    // The start page sits exactly in the view.
    EXPECT_NEAR(menu->mScrollRect->scrollendpos, 0.5f, 1e-5f);
}

// All three sizes have the same 9:16 shape, so the page cell stays 1080 by 1520 whatever the pixel
// count. Only the card cell differs: 1080 wide at 1440 pixels, 720 at the other two.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenSizeTest,
                         ::testing::Values(ScreenCase{1080, 1920, Vector2(1080, 1520), Vector2(720, 1300)},
                                           ScreenCase{1440, 2560, Vector2(1080, 1520), Vector2(1080, 1300)},
                                           ScreenCase{540, 960, Vector2(1080, 1520), Vector2(720, 1300)}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST_F(MainMenuTest, WithoutThemesTheStartButtonHidesAndOneErrorLineSaysWhy) {
    // Loads the scene directly instead of calling BootToMenu, because the themes have to be gone
    // before the menu opens and builds its cards.
    ASSERT_TRUE(m_session.LoadGameScene());
    ui.Frames(1);
    Catalogue()->themeDic.Clear();
    LogCapture capture;
    ASSERT_TRUE(ui.WaitForView(UITYPE::MainView, kMenuFrames));
    MainView* menu = Menu();
    EXPECT_TRUE(menu->startViewList.empty());
    EXPECT_FALSE(IsActive(menu->StartButton.Get()));
    // Exactly one line: the empty catalogue must be reported, but not again by each part of the
    // menu that needs a theme.
    EXPECT_EQ(ErrorLines(capture), 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "no themes"));
}

TEST_F(MainMenuTest, AThemeWithoutItsRowIsNotPlayableAndSaysSo) {
    ASSERT_TRUE(BootToMenu());
    MainView* menu = Menu();
    // The row goes after the boot, so the three cards already exist and page 2 can still be
    // reached.
    Catalogue()->themeDic.Remove(3);
    LogCapture capture;
    // Theme 3 is unlocked first, so that the hidden start button can only come from the missing
    // row and not from the lock.
    GameCtrl::SetcurrentMaxTheme(3);
    GameCtrl::SetCurrentTheme(3);
    EventManager::Instance().InvokeEvent(EventNames::OnChangeCurrentTheme);
    EXPECT_EQ(menu->theme_currentPage, 2);
    EXPECT_FALSE(IsActive(menu->StartButton.Get()));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "theme 3 is not in the level catalogue"));
    EXPECT_EQ(ErrorLines(capture), 0);
}

}  // namespace
}  // namespace screentest
