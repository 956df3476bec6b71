// Pictures of the screens at 540 x 960, as a player's phone shows them, checked at pixels
// whose colour the layout fixes and written to screenshots/ beside the test program for a
// person to look at: the loading bar half way, the main menu, a locked theme card, the shop,
// the boss notice, the theme list, the equipment page and popup, the revive ring, the result.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "combat/Player.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/render/Image.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Screenshot.h"
#include "model/EquipManager.h"
#include "screens/EquipDetailView.h"
#include "screens/LoadingView.h"
#include "screens/ScreenServiceHooks.h"
#include "tests/screens/MenuFixture.h"
#include "tests/screens/ScreenshotFixture.h"

namespace screentest {
namespace {

using engine::Color32;
using engine::Image;
using engine::Vector2;

constexpr Rgb kStartGreen{0x3C, 0xCB, 0x6C};
constexpr Rgb kGold{0xF1, 0xC4, 0x0F};
constexpr Rgb kStamina{0x56, 0xCC, 0xF2};
constexpr Rgb kMarker{0xF2, 0xC9, 0x4C};
constexpr Rgb kCardCream{0xF4, 0xEB, 0xD9};
constexpr Rgb kValeGreen{0x6F, 0xCF, 0x97};

TEST_F(ScreenshotTest, TheLoadingScreenHalfWayShowsTheProductNameAndAHalfFullBar) {
    ASSERT_TRUE(m_session.LoadGameScene());
    ASSERT_TRUE(ui.WaitForView(UITYPE::LoadingView, 10));
    auto* loading = UIManager::Instance().GetOpenUI<LoadingView>(UITYPE::LoadingView);
    ASSERT_TRUE(
        ui.WaitUntil([&] { return TextOf(loading->ProgressText.Get()) == "50%"; }, kMenuFrames, "50%"));
    const Image picture = Shoot("loading_half");
    EXPECT_TRUE(PixelNear(picture, 300, 390, Rgb{0x4F, 0xC3, 0x6B}));  // the filled half of the bar
    EXPECT_TRUE(PixelNear(picture, 760, 390, Rgb{0x0D, 0x15, 0x26}));  // the empty half
    // "Volley Knight" in gold letters across the middle.
    const int letters =
        CountInBand(picture, 1020, 1140, [](Color32 c) { return c.r > 220 && c.g > 190 && c.b < 140; });
    EXPECT_GT(letters, 1500);
}

TEST_F(ScreenshotTest, TheMainMenuShowsGoldStaminaTheMarkerTheCentredFirstCardAndStart) {
    ASSERT_TRUE(BootToMenu());
    ui.Frames(10);
    const Image picture = Shoot("main_menu");
    EXPECT_TRUE(PixelNear(picture, 104, 1835, kGold));
    EXPECT_TRUE(PixelNear(picture, 604, 1835, kStamina));
    EXPECT_TRUE(PixelNear(picture, 400, 200, kMarker));
    EXPECT_TRUE(PixelNear(picture, 260, 700, kCardCream));
    EXPECT_TRUE(PixelNear(picture, 340, 1400, kValeGreen));
    EXPECT_TRUE(PixelNear(picture, 300, 370, kStartGreen));
    // The card is centred: cream on both sides of the picture at the same distance.
    EXPECT_TRUE(PixelNear(picture, 820, 700, kCardCream));
    // Gold and stamina values in white beside their icons.
    const int digits =
        CountInBand(picture, 1800, 1870, [](Color32 c) { return c.r > 230 && c.g > 230 && c.b > 230; });
    EXPECT_GT(digits, 60);
}

TEST_F(ScreenshotTest, ALockedThemeCardIsGreyWithItsUnlockLine) {
    GameCtrl::SetcurrentMaxTheme(2);
    ASSERT_TRUE(BootToMenu());
    ASSERT_TRUE(ui.Drag(UITYPE::MainView, "ThemeScrollView", Vector2(-150, 0), 5));
    ui.Frames(kSettleFrames);
    ASSERT_EQ(GameCtrl::CurrentTheme(), 3);
    const Image picture = Shoot("locked_card");
    const Color32 grey = picture.GetPixel(170, 700);
    EXPECT_LE(std::abs(grey.r - grey.g), 6);
    EXPECT_LE(std::abs(grey.g - grey.b), 6);
    EXPECT_TRUE(PixelNear(picture, 260, 700, kCardCream));
    // "Clear Stage 2 to unlock" in red under the name.
    const int red =
        CountInBand(picture, 760, 830, [](Color32 c) { return c.r > 150 && c.g < 100 && c.b < 90; });
    EXPECT_GT(red, 200);
    EXPECT_FALSE(PixelNear(picture, 300, 370, kStartGreen));  // no start button for a locked theme
}

TEST_F(ScreenshotTest, TheShopPageShowsItsTwoBoxes) {
    ASSERT_TRUE(BootToMenu());
    ASSERT_NE(ShowShopPage(), nullptr);
    const Image picture = Shoot("shop_page");
    EXPECT_TRUE(PixelNear(picture, 170, 1230, Rgb{0x4B, 0x3B, 0x6B}));  // the obsidian box
    EXPECT_TRUE(PixelNear(picture, 670, 1230, Rgb{0xF2, 0xC9, 0x4C}));  // the golden box
    EXPECT_TRUE(PixelNear(picture, 760, 200, kMarker));                 // the marker under the shop tab
}

// ---- Between the menu and a run, and after it ----------------------------------------------------

class RunScreensShot : public ScreenshotTest {
protected:
    void TearDown() override { ScreenServiceHooks::Clear(); }
    static EquipManager& Items() { return *DataManager::Instance().EquipManager; }
};

TEST_F(RunScreensShot, TheNoticeOfTheme2ShowsItsThreeBosses) {
    GameCtrl::SetcurrentMaxTheme(2);
    ASSERT_TRUE(BootToMenu());
    ASSERT_TRUE(ui.Tap(UITYPE::MainView, "StartButton"));
    ui.Frames(5);
    const Image picture = Shoot("notice_theme2");
    EXPECT_TRUE(PixelNear(picture, 190, 1470, Rgb{0xD3, 0x54, 0x00}));  // boss 1003
    EXPECT_TRUE(PixelNear(picture, 190, 1130, Rgb{0x16, 0xA0, 0x85}));  // boss 1004
    EXPECT_TRUE(PixelNear(picture, 190, 790, Rgb{0x2C, 0x3E, 0x50}));   // boss 1005
    EXPECT_TRUE(PixelNear(picture, 520, 1440, kStartGreen));            // the first FIGHT button
    EXPECT_TRUE(PixelNear(picture, 400, 230, Rgb{0xF2, 0x99, 0x4A}));   // the way back
    EXPECT_TRUE(PixelNear(picture, 540, 480, Rgb{0x22, 0x33, 0x5A}));   // no fourth boss
}

TEST_F(RunScreensShot, TheThemeListShowsTheCentredCardBesideTheComingSoonCard) {
    GameCtrl::SetcurrentMaxTheme(3);
    ASSERT_TRUE(BootToMenu());
    Menu()->m_StartView->OnClickThemeBtn();
    ui.Frames(30);
    const Image picture = Shoot("theme_list");
    EXPECT_TRUE(PixelNear(picture, 240, 680, kCardCream));               // the centred card
    EXPECT_TRUE(PixelNear(picture, 360, 1280, Rgb{0x9A, 0xD7, 0xF5}));   // theme 3's picture on it
    EXPECT_TRUE(PixelNear(picture, 1000, 1200, Rgb{0x4B, 0x3B, 0x6B}));  // the coming-soon card beside it
    EXPECT_TRUE(PixelNear(picture, 300, 1720, kMarker));                 // the title
    EXPECT_TRUE(PixelNear(picture, 320, 290, kStartGreen));              // confirm
}

TEST_F(RunScreensShot, TheEquipmentPageShowsTheWornItemsInTheirSlots) {
    ASSERT_TRUE(BootToMenu());
    Items().PutOnEquip(Items().AddEquip(113)->Id);
    Items().PutOnEquip(Items().AddEquip(224)->Id);
    Items().AddEquip(312);
    Items().AddEquip(411);
    ASSERT_TRUE(ui.Tap(UITYPE::MainView, "Button_0"));
    ui.Frames(kSettleFrames);
    const Image picture = Shoot("equipment_page");
    EXPECT_TRUE(PixelNear(picture, 150, 1460, Rgb{0xEB, 0x57, 0x57}));  // the worn weapon's icon
    EXPECT_TRUE(PixelNear(picture, 120, 1150, Rgb{0xBB, 0x6B, 0xD9}));  // the worn clothes' epic frame
    EXPECT_TRUE(PixelNear(picture, 840, 1520, Rgb{0x14, 0x1C, 0x33}));  // the empty hat slot
    EXPECT_TRUE(PixelNear(picture, 462, 1358, Rgb{0x2F, 0x80, 0xED}));  // the hero model's blue sleeve
}

TEST_F(RunScreensShot, TheDetailPopupShowsAGreenDifference) {
    ASSERT_TRUE(BootToMenu());
    Items().PutOnEquip(Items().AddEquip(111)->Id);
    const auto better = Items().AddEquip(114);
    ASSERT_TRUE(ui.Tap(UITYPE::MainView, "Button_0"));
    ui.Frames(kSettleFrames);
    auto* detail = UIManager::Instance().OpenUI<EquipDetailView>(UITYPE::EquipDetailView);
    detail->SetData(better);
    ui.Frames(3);
    const Image picture = Shoot("equipment_detail");
    EXPECT_TRUE(PixelNear(picture, 190, 1400, Rgb{0xBB, 0x6B, 0xD9}));  // the epic frame
    // "+24" in green beside the attack line.
    const int green =
        CountInBand(picture, 850, 910, [](Color32 c) { return c.g > 200 && c.r < 80 && c.b < 80; });
    EXPECT_GT(green, 40);
}

TEST_F(RunScreensShot, TheReviveRingIsFullAtFirstAndHalfAfterThreeSeconds) {
    ASSERT_TRUE(BootToMenu());
    UIManager::Instance().CloseUI(UITYPE::MainView);
    UIManager::Instance().OpenUI(UITYPE::ReviveView);
    ui.Frames(2);
    const Image full = Shoot("revive_0s");
    constexpr Rgb kRing{0x4F, 0xC3, 0x6B};
    constexpr Rgb kTrack{0x0D, 0x15, 0x26};
    EXPECT_TRUE(PixelNear(full, 310, 1160, kRing));
    EXPECT_TRUE(PixelNear(full, 770, 1160, kRing));
    ui.Frames(180);
    const Image half = Shoot("revive_3s");
    EXPECT_TRUE(PixelNear(half, 310, 1160, kRing));
    EXPECT_TRUE(PixelNear(half, 770, 1160, kTrack));
}

TEST_F(RunScreensShot, TheResultScreenWonAndLost) {
    ASSERT_TRUE(BootToMenu());
    Player* hero = Player::Instance();
    ASSERT_NE(hero, nullptr);
    hero->Reset();
    auto* controller = engine::Object::FindObjectOfType<GameCtrl>();
    controller->getGold = 420;
    controller->AddGetNewEquipInBattle(Items().AddEquip(112)->Id);
    controller->AddGetNewEquipInBattle(Items().AddEquip(323)->Id);
    controller->AddGetNewEquipInBattle(Items().AddEquip(434)->Id);
    UIManager::Instance().CloseUI(UITYPE::MainView);
    UIManager::Instance().OpenUI(UITYPE::ResultView);
    ui.Frames(3);
    const Image won = Shoot("result_won");
    EXPECT_TRUE(PixelNear(won, 200, 1660, Rgb{0xF2, 0xC9, 0x4C}));  // the won banner
    EXPECT_TRUE(PixelNear(won, 410, 1030, Rgb{0x6F, 0xCF, 0x97}));  // the first found item's frame
    UIManager::Instance().CloseUI(UITYPE::ResultView);
    hero->RoleInfo->RoleAttributes->Hp = 0;
    UIManager::Instance().OpenUI(UITYPE::ResultView);
    ui.Frames(3);
    const Image lost = Shoot("result_lost");
    EXPECT_TRUE(PixelNear(lost, 200, 1660, Rgb{0x7F, 0x8C, 0x8D}));  // the lost banner
}

}  // namespace
}  // namespace screentest
