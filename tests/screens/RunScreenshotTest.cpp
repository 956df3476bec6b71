// Pictures of a run's screens at 540 x 960, checked at pixels whose colour the layout
// fixes: the HUD mid-level, the HUD with the boss bar, the pause screen, and the skill roll
// as it opens (nine icons and the keeper) and at rest (the three offers named).
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Random.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "game/GameHooks.h"
#include "model/PlayerRoleAttributes.h"
#include "model/RoleManager.h"
#include "screens/ChooseSkillUIView.h"
#include "tests/screens/RunFixture.h"
#include "tests/screens/ScreenshotFixture.h"

namespace screentest {
namespace {

using engine::Color32;
using engine::Image;

constexpr Rgb kPauseOrange{0xF2, 0x99, 0x4A};
constexpr Rgb kCoinGold{0xF1, 0xC4, 0x0F};
constexpr Rgb kBarGreen{0x4F, 0xC3, 0x6B};
constexpr Rgb kBarTrack{0x0D, 0x15, 0x26};
constexpr Rgb kBossRed{0xEB, 0x57, 0x57};
constexpr Rgb kLagWhite{0xF2, 0xF2, 0xF2};
constexpr Rgb kStartGreen{0x3C, 0xCB, 0x6C};
constexpr Rgb kPanelCream{0xF4, 0xEB, 0xD9};
constexpr Rgb kKeeperBlue{0x2F, 0x80, 0xED};
constexpr Rgb kReelNavy{0x22, 0x33, 0x5A};
constexpr Rgb kSkillRed{0xEB, 0x57, 0x57};
constexpr Rgb kSkillBlue{0x2F, 0x80, 0xED};
constexpr Rgb kSkillGreen{0x27, 0xAE, 0x60};
constexpr Rgb kSkillSky{0x56, 0xCC, 0xF2};
constexpr Rgb kSkillOrange{0xF2, 0x99, 0x4A};

// A cell's icon colour, sampled inside its upper left, away from the outline and the glyph.
::testing::AssertionResult IconNear(const Image& picture, int reel, int place, Rgb expected) {
    const int screenX = 110 + 160 * reel - 28;
    const int screenY = 380 + 90 * place - 20;
    return PixelNear(picture, 2 * screenX, 1920 - 2 * screenY, expected);
}

bool IsWhite(Color32 c) {
    return c.r > 230 && c.g > 230 && c.b > 230;
}

class RunScreenshotTest : public OnPhoneScreen<RunTest> {
protected:
    void SetUp() override {
        OnPhoneScreen<RunTest>::SetUp();
        ASSERT_TRUE(StartRun());
        ui.Frames(kSecond + 5);  // past the fade from black
        RoleManager::PlayerRoleInfo->Gold = 1250;
        EventManager::Instance().InvokeEvent(EventNames::OnChangeGold, 0);
        Waves()->_killEnemyNum = 3;
        Waves()->_totalEnemyNum = 12;
        EventManager::Instance().InvokeEvent(EventConfig::EVENT_GAME_KILLMONSTER);
        ui.Frames(1);
    }
    // Level 1's groups in order, each offering its first id: Power Up, Iron Skin, Multishot.
    ChooseSkillUIView* OpenTheRoll() {
        auto source = std::make_shared<engine::ScriptedRandomSource>();
        for (int draw = 0; draw < 6; ++draw) source->QueueInt(0);
        engine::ScopedRandomSource scoped(source);
        Waves()->MapLevelId = 1;
        Controller()->SetIsPause(true);
        GameHooks::Current().OpenSkillChoice();
        return UIManager::Instance().GetOpenUI<ChooseSkillUIView>(UITYPE::ChooseSkillUIView);
    }
};

TEST_F(RunScreenshotTest, TheHudMidLevelShowsTheLevelGoldPauseAndAQuarterFullCounter) {
    const Image picture = Shoot("hud_mid_level");
    EXPECT_TRUE(PixelNear(picture, 950, 1850, kPauseOrange));
    EXPECT_TRUE(PixelNear(picture, 480, 1844, kCoinGold));
    EXPECT_TRUE(PixelNear(picture, 340, 1644, kBarGreen));  // a quarter of the slider filled
    EXPECT_TRUE(PixelNear(picture, 800, 1630, kBarTrack));
    EXPECT_GT(CountInBand(picture, 1610, 1650, IsWhite), 60);  // "3/12"
    EXPECT_GT(CountInBand(picture, 1800, 1840, IsWhite), 60);  // "1250"
    const int levelLetters = CountInBand(
        picture, 1800, 1840, [](Color32 c) { return c.r > 230 && c.g > 190 && c.b < 140 && c.b > 60; });
    EXPECT_GT(levelLetters, 40);  // "Lv.1" in gold
}

TEST_F(RunScreenshotTest, TheHudWithTheBossOutShowsTheBossBarInPlaceOfTheCounter) {
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_GAME_BossAppear);
    auto boss = std::make_shared<PlayerRoleAttributes>("1");
    boss->MaxHp = 1000;
    boss->Hp = 600;
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_GAME_BossBlood,
                                         std::shared_ptr<RoleAttributes>(boss));
    ui.Frames(2);
    const Image picture = Shoot("hud_boss_bar");
    EXPECT_TRUE(PixelNear(picture, 320, 1592, kBossRed));   // six tenths of the bar
    EXPECT_TRUE(PixelNear(picture, 700, 1580, kLagWhite));  // the rest
    EXPECT_FALSE(PixelNear(picture, 340, 1644, kBarGreen));
    EXPECT_GT(CountInBand(picture, 1640, 1710, IsWhite), 150);  // "600/1000"
}

TEST_F(RunScreenshotTest, ThePauseScreenOffersContinueSoundAndHome) {
    ASSERT_TRUE(ui.Tap(UITYPE::GameView, "PauseButton"));
    const Image picture = Shoot("pause_screen");
    EXPECT_TRUE(PixelNear(picture, 300, 1140, kStartGreen));  // continue
    EXPECT_TRUE(PixelNear(picture, 336, 920, kStartGreen));   // the sound-on note
    EXPECT_TRUE(PixelNear(picture, 300, 710, kPauseOrange));  // home
    EXPECT_TRUE(PixelNear(picture, 200, 520, kPanelCream));
    EXPECT_FALSE(PixelNear(picture, 950, 1850, kPauseOrange));  // the HUD is dimmed behind
}

TEST_F(RunScreenshotTest, TheRollOpensWithNineIconsAndTheKeeper) {
    ASSERT_NE(OpenTheRoll(), nullptr);
    const Image picture = Shoot("skill_roll_open");
    EXPECT_TRUE(PixelNear(picture, 460, 1740, kKeeperBlue));
    // Each reel's group in its three cells: Power Up, Sharp Eye, Headhunter; Iron Skin,
    // Vitality, Shield; Multishot, Twin Columns, Burst.
    const Rgb colours[3][3] = {{kSkillRed, kSkillRed, kSkillRed},
                               {kSkillBlue, kSkillGreen, kSkillSky},
                               {kSkillOrange, kSkillOrange, kSkillOrange}};
    for (int reel = 0; reel < 3; ++reel) {
        for (int place = 0; place < 3; ++place)
            EXPECT_TRUE(IconNear(picture, reel, place, colours[reel][place]));
    }
}

TEST_F(RunScreenshotTest, TheRollAtRestNamesItsThreeOffers) {
    ASSERT_NE(OpenTheRoll(), nullptr);
    ui.Frames(90);
    const Image picture = Shoot("skill_roll_rest");
    ChooseSkillUIView* roll = UIManager::Instance().GetOpenUI<ChooseSkillUIView>(UITYPE::ChooseSkillUIView);
    ASSERT_NE(roll, nullptr);
    EXPECT_EQ(TextOf(roll->skillnameList[0].Get()), "Power Up");
    EXPECT_EQ(TextOf(roll->skillnameList[1].Get()), "Iron Skin");
    EXPECT_EQ(TextOf(roll->skillnameList[2].Get()), "Multishot");
    // The offers in the centre, the last of each group above them, the bottom place empty.
    EXPECT_TRUE(IconNear(picture, 0, 1, kSkillRed));
    EXPECT_TRUE(IconNear(picture, 1, 1, kSkillBlue));
    EXPECT_TRUE(IconNear(picture, 2, 1, kSkillOrange));
    EXPECT_TRUE(IconNear(picture, 1, 0, kSkillSky));
    EXPECT_TRUE(PixelNear(picture, 220, 800, kReelNavy));
    EXPECT_TRUE(PixelNear(picture, 460, 1660, kKeeperBlue));
    // The three names in dark letters under the reels.
    const int letters =
        CountInBand(picture, 580, 640, [](Color32 c) { return c.r < 90 && c.g < 70 && c.b < 60; });
    EXPECT_GT(letters, 300);
}

}  // namespace
}  // namespace screentest
