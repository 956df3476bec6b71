// A player's ways through the menu, only by taps and swipes from the first scene on: the
// gear tab, wearing an item from its popup and upgrading it; the theme list, swiping to
// another theme and confirming it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneDocuments.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "framework/DataManager.h"
#include "framework/UIManager.h"
#include "game/GameCtrl.h"
#include "model/EquipManager.h"
#include "model/RoleManager.h"
#include "screens/ChooseThemeView.h"
#include "screens/EquipDetailView.h"
#include "screens/MainView.h"
#include "tests/support/GameSession.h"
#include "tests/support/UiDriver.h"

namespace {

// The tests start the game at its first scene and work the menu through the UI driver, then read
// the result from both the views and the model behind them. Boot() must succeed before anything
// else, as the tests use the main view without a null check. Items, gold and the highest theme are
// set directly in the model beforehand; from there on only taps and drags change things. This
// first constant is the most frames Boot() waits for the main view.
constexpr int kBootFrames = 600;
// Frames let pass after a tab change or a swipe, so that the page is at rest before it is read.
constexpr int kSettleFrames = 120;

class MenuFlow : public ::testing::Test {
protected:
    // False when the scene documents cannot be installed or the main view does not open in time.
    bool Boot() {
        if (!engine::SceneDocuments::Install()) return false;
        engine::SceneManager::LoadScene(0);
        return ui.WaitForView(UITYPE::MainView, kBootFrames);
    }
    static MainView* Menu() { return UIManager::Instance().GetOpenUI<MainView>(UITYPE::MainView); }
    static std::string TextOf(const engine::Text* text) {
        return text != nullptr ? text->GetText() : "<none>";
    }

    // Members are built in this order and destroyed in reverse, so the session outlives the driver
    // that works in it.
    testsupport::GameSession session;
    testsupport::UiDriver ui;
};

TEST_F(MenuFlow, TheGearTabWearsAnItemAndUpgradesIt) {
    ASSERT_TRUE(Boot());
    // What a first box from the shop and a few runs would have left.
    EquipManager& items = *DataManager::Instance().EquipManager;
    // The item is kept to recognise it in the slot later and to watch its level rise.
    const auto blaster = items.AddEquip(113);
    RoleManager::PlayerRoleInfo->AddGold(100);

    ASSERT_TRUE(ui.Tap(UITYPE::MainView, "Button_0"));
    ui.Frames(kSettleFrames);
    EquipView* page = Menu()->m_EquipView.Get();
    ASSERT_NE(page, nullptr);
    // The text and the attack are read before the item is worn, as both serve as the baseline for
    // the checks after it.
    const std::string before = TextOf(page->TxtProps.Get());
    const int attack = RoleManager::PlayerRoleInfo->RoleAttributes->Attack;

    ASSERT_TRUE(ui.Tap(UITYPE::MainView, "CellTemplate(Clone)"));
    ASSERT_TRUE(ui.WaitForView(UITYPE::EquipDetailView, 2));
    ASSERT_TRUE(ui.Tap(UITYPE::EquipDetailView, "BtnEquip"));
    EquipItemUI* slot = page->_palyerEquipItemUIDict[EQUIP_TYPE::WEAPON].Get();
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->GetGameObject()->IsActiveInHierarchy());
    // Compares with the very item added above, not merely one of the same kind.
    EXPECT_EQ(slot->Item(), blaster);
    EXPECT_NE(TextOf(page->TxtProps.Get()), before);
    // The blaster's attack of 20 is the hero's now, and the page says so.
    EXPECT_EQ(RoleManager::PlayerRoleInfo->RoleAttributes->Attack, attack + 20);
    // rfind with position 0 can match only at the start, so this is a prefix test. With an attack
    // of 10 before, the text would have to begin with "ATK 30"; what follows is left open.
    EXPECT_EQ(TextOf(page->TxtProps.Get()).rfind("ATK " + std::to_string(attack + 20), 0), 0u)
        << TextOf(page->TxtProps.Get());

    // Tapping the worn item's slot opens the same popup, whose button now offers to take it off.
    ASSERT_TRUE(ui.Tap(slot->GetGameObject()));
    auto* detail = UIManager::Instance().GetOpenUI<EquipDetailView>(UITYPE::EquipDetailView);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(TextOf(detail->TxtBtnEquip.Get()), "Put off");
    ASSERT_TRUE(ui.Tap(UITYPE::EquipDetailView, "BtnUpgrade"));
    // One upgrade has to show everywhere at once: in the item's level, the purse, the popup, the
    // menu's gold and the slot.
    EXPECT_EQ(blaster->Lv, 2);
    EXPECT_EQ(RoleManager::PlayerRoleInfo->Gold, 50);
    EXPECT_EQ(TextOf(detail->TxtLv.Get()), "Lv:2/30");
    EXPECT_EQ(TextOf(Menu()->GoldText.Get()), "50");
    EXPECT_EQ(TextOf(slot->TxtLv.Get()), "Lv.2");
}

TEST_F(MenuFlow, TheThemeListSwipesToTheme2AndTheMenuFollows) {
    // Set before the boot, so that the menu already finds theme 2 open when it is built.
    GameCtrl::SetcurrentMaxTheme(2);
    ASSERT_TRUE(Boot());
    MainView* menu = Menu();
    ASSERT_TRUE(ui.Drag(UITYPE::MainView, "ThemeScrollView", engine::Vector2(300, 0), 5));
    ui.Frames(kSettleFrames);
    // Starting from theme 1 is asserted because the closing check for theme 2 would otherwise
    // prove nothing.
    ASSERT_EQ(GameCtrl::CurrentTheme(), 1);
    // Themes count from 1 but cards and pages from 0: theme 1 is card 0, and theme 2 is card 1 on
    // page 1.
    StartView* card = menu->startViewList[0].Get();
    // The button is looked up below this card and tapped as an object, so the tap cannot land on
    // another card's button.
    engine::Transform* listButton = card->GetTransform()->Find("Level/ThemeListButton");
    ASSERT_NE(listButton, nullptr);
    ASSERT_TRUE(ui.Tap(listButton->GetGameObject()));
    ASSERT_TRUE(ui.WaitForView(UITYPE::ChooseThemeView, 2));
    auto* list =
        UIManager::Instance().GetOpenUI<ChooseThemeView>(UITYPE::ChooseThemeView)->stagelistCtrl.Get();
    ASSERT_EQ(list->mCurrentStage, 1);
    ASSERT_TRUE(ui.Drag(UITYPE::ChooseThemeView, "Scroll", engine::Vector2(-240, 0), 24));
    ui.Frames(kSettleFrames);
    // The list must have come to rest on stage 2 before the confirming tap, which takes over the
    // stage it shows.
    ASSERT_EQ(list->mCurrentStage, 2);
    ASSERT_TRUE(ui.Tap(UITYPE::ChooseThemeView, "Button_Change"));

    EXPECT_EQ(GameCtrl::CurrentTheme(), 2);
    EXPECT_EQ(menu->theme_currentPage, 1);
    EXPECT_EQ(TextOf(menu->startViewList[1]->ThemeNameText.Get()), "Sunscorch Ruins");
    EXPECT_EQ(TextOf(menu->m_StartView->ThemeNameText.Get()), "Sunscorch Ruins");
    EXPECT_TRUE(menu->StartButton->GetGameObject()->IsActiveInHierarchy());
}

}  // namespace
