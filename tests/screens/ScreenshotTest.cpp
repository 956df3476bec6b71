// Pictures of the screens at 540 x 960, as a player's phone shows them, checked at pixels
// whose colour the layout fixes and written to screenshots/ beside the test program for a
// person to look at: the loading bar half way, the main menu, a locked theme card, the shop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "screens/LoadingView.h"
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

}  // namespace
}  // namespace screentest
