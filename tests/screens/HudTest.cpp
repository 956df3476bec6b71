// The HUD over a run: what it shows at a level's start, how its counter, boss bar, tip,
// banner and fades follow the run's events, and that it hears them only while open.
#include <gtest/gtest.h>

#include <memory>

#include "combat/Player.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "game/JoyStick_Dir_Move_Remote.h"
#include "game/MapLevelDataModule.h"
#include "model/EquipInfoVO.h"
#include "model/PlayerRoleAttributes.h"
#include "model/RoleManager.h"
#include "screens/ScreenSprites.h"
#include "tests/screens/RunFixture.h"

namespace screentest {
namespace {

using engine::Time;

// Feeds a running level's HUD by hand: a test writes numbers into the wave manager, the player's
// role or the level data, raises the matching event and reads the widgets. Several events are mere
// triggers, so the values must be in place before the event is raised. Timed effects such as
// fades, tip, banner and flying icon are checked by letting frames pass just short of and just
// beyond their length. Every test begins right after StartRun, with the level's opening fade still
// running unless the test waits it out.
class HudTest : public RunTest {
protected:
    void SetUp() override { ASSERT_TRUE(StartRun()); }
    // Called without data, it sends an empty payload, which several tests use to check that the
    // HUD ignores an event that carries nothing.
    static void Raise(std::string_view name, const std::any& data = {}) {
        EventManager::Instance().InvokeEvent(name, data);
    }
    static float FadeAlpha() { return Hud()->ImgFade->color.a; }
    static bool FadeShown() { return IsActive(Hud()->ImgFade.Get()); }
};

TEST_F(HudTest, ALevelOpensFromBlackWithItsNumberTheGoldAndAnEmptyCounter) {
    GameView* hud = Hud();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(TextOf(hud->TxtLv.Get()), "Lv.1");
    EXPECT_EQ(TextOf(hud->TxtGold.Get()), std::to_string(RoleManager::PlayerRoleInfo->Gold));
    EXPECT_TRUE(IsActive(hud->TxtMonsterNum.Get()));
    EXPECT_TRUE(IsActive(hud->SliderNum.Get()));
    EXPECT_FALSE(IsActive(hud->BossBloodUI.Get()));
    EXPECT_FALSE(Shown(hud->GoTips.Get()));
    EXPECT_FALSE(hud->DownBar->IsActiveSelf());
    // The tuning widgets are for play-testing only.
    EXPECT_FALSE(IsActive(hud->TxtSpeed.Get()));
    EXPECT_FALSE(ui.Find(UITYPE::GameView, "Btn_addition_1")->IsActiveInHierarchy());

    ASSERT_TRUE(FadeShown());
    EXPECT_GT(FadeAlpha(), 0.9f);
    ui.Frames(kSecond / 2);
    // The fade runs from 1 to 0 within a second, so about 0.5 remains halfway. The wide tolerance
    // allows for easing, and two extra frames below cover the end.
    EXPECT_NEAR(FadeAlpha(), 0.5f, 0.25f);
    ui.Frames(kSecond / 2 + 2);
    EXPECT_FALSE(FadeShown());
}

struct CounterCase {
    int killed, total;
    const char* text;
    float slider;
};

TEST_F(HudTest, TheCounterReadsKillsOfTheTotalAndTheSliderTheirShare) {
    // 3 of 12 gives a slider at 0.25. A total of 0 must leave it at 0, even with 2 kills, instead
    // of dividing by zero.
    const CounterCase cases[] = {
        {3, 12, "3/12", 0.25f}, {12, 12, "12/12", 1.0f}, {0, 0, "0/0", 0.0f}, {2, 0, "2/0", 0.0f}};
    for (const CounterCase& c : cases) {
        SCOPED_TRACE(c.text);
        // The event brings no numbers, so the HUD reads both from the wave manager and they have
        // to be set first.
        Waves()->_killEnemyNum = c.killed;
        Waves()->_totalEnemyNum = c.total;
        Raise(EventConfig::EVENT_GAME_KILLMONSTER);
        EXPECT_EQ(TextOf(Hud()->TxtMonsterNum.Get()), c.text);
        EXPECT_FLOAT_EQ(Hud()->SliderNum->GetValue(), c.slider);
    }
}

TEST_F(HudTest, GoldFollowsThePersistentPlayer) {
    RoleManager::PlayerRoleInfo->Gold = 4321;
    // The payload 21 differs from the total on purpose: the text must come from the player's
    // stored gold, 4321.
    Raise(EventNames::OnChangeGold, 21);
    EXPECT_EQ(TextOf(Hud()->TxtGold.Get()), "4321");
}

TEST_F(HudTest, TheNextLevelShowsItsNumberAFreshCounterAndTheSkillsTipForThreeSeconds) {
    // Lets the opening fade finish, so the fade seen below belongs to the next level.
    ui.Frames(2 * kSecond);
    MapLevelDataModule::curLevelId = 2;
    Waves()->_killEnemyNum = 0;
    Waves()->_totalEnemyNum = 7;
    // The payload is the chosen skill's id, 5, whose row supplies the tip "Attack +10". The level
    // number and the counter come from the data set above.
    Raise(EventConfig::EVENT_GAME_NEXTLV, 5);
    GameView* hud = Hud();
    EXPECT_EQ(TextOf(hud->TxtLv.Get()), "Lv.2");
    EXPECT_EQ(TextOf(hud->TxtMonsterNum.Get()), "0/7");
    EXPECT_TRUE(FadeShown());
    EXPECT_GT(FadeAlpha(), 0.9f);
    ASSERT_TRUE(Shown(hud->GoTips.Get()));
    EXPECT_EQ(TextOf(hud->TxtTips.Get()), "Attack +10");
    // The stored tip is used up once shown, so it cannot appear again at a later level.
    EXPECT_TRUE(hud->SkillTip.empty());
    // Five frames short of three seconds the tip is still there, and ten frames later, five past
    // the mark, it is gone.
    ui.Frames(3 * kSecond - 5);
    EXPECT_TRUE(Shown(hud->GoTips.Get()));
    ui.Frames(10);
    EXPECT_FALSE(Shown(hud->GoTips.Get()));
}

TEST_F(HudTest, ASkillWithoutARowShowsNoTip) {
    Raise(EventConfig::EVENT_GAME_NEXTLV, 999);
    EXPECT_FALSE(Shown(Hud()->GoTips.Get()));
    EXPECT_TRUE(Hud()->SkillTip.empty());
}

TEST_F(HudTest, TheBossBarReplacesTheCounterFullAndFollowsTheBossUntilTheNextDisplay) {
    GameView* hud = Hud();
    Raise(EventConfig::EVENT_GAME_BossAppear);
    EXPECT_TRUE(IsActive(hud->BossBloodUI.Get()));
    EXPECT_FALSE(IsActive(hud->SliderNum.Get()));
    EXPECT_FALSE(IsActive(hud->TxtMonsterNum.Get()));
    // Before the boss has reported its blood the bar stands full on the placeholder reading 1/1.
    EXPECT_EQ(TextOf(hud->BossBloodUI->label_Blood.Get()), "1/1");
    EXPECT_FLOAT_EQ(hud->BossBloodUI->slider_HP->GetValue(), 1.0f);

    auto boss = std::make_shared<PlayerRoleAttributes>("1");
    boss->MaxHp = 800;
    boss->Hp = 200;
    // std::any matches the exact stored type, so the pointer is converted to the base class before
    // it is wrapped. 200 of 800 then gives 0.25.
    Raise(EventConfig::EVENT_GAME_BossBlood, std::shared_ptr<RoleAttributes>(boss));
    EXPECT_EQ(TextOf(hud->BossBloodUI->label_Blood.Get()), "200/800");
    EXPECT_NEAR(hud->BossBloodUI->slider_HP->GetValue(), 0.25f, 0.01f);
    Raise(EventConfig::EVENT_GAME_BossBlood);  // no payload: ignored
    // A null pointer of the right type has to be ignored like a missing payload, leaving 200/800
    // in place.
    Raise(EventConfig::EVENT_GAME_BossBlood, std::shared_ptr<RoleAttributes>());
    EXPECT_EQ(TextOf(hud->BossBloodUI->label_Blood.Get()), "200/800");

    // Closing and reopening brings the normal counter back. The old hud pointer is still used
    // afterwards, so the view object has to survive being closed.
    UIManager::Instance().CloseUI(UITYPE::GameView);
    UIManager::Instance().OpenUI(UITYPE::GameView);
    EXPECT_FALSE(IsActive(hud->BossBloodUI.Get()));
    EXPECT_TRUE(IsActive(hud->TxtMonsterNum.Get()));
}

TEST_F(HudTest, ANewItemShowsTheBannerForASecondFliesItsIconToTheCornerAndIsListedForTheRun) {
    GameView* hud = Hud();
    auto item = std::make_shared<EquipInfoVO>(777, 111, 1);
    Raise(EventConfig::E_EQUIP_ADDNEW, item);
    EXPECT_TRUE(Shown(hud->DownBar.Get()));
    ASSERT_TRUE(IsActive(hud->DropGoodsEffectUi.Get()));
    DropGoodsEffectUI* flyer = hud->DropGoodsEffectUi.Get();
    ASSERT_NE(flyer->Icon->GetSprite(), nullptr);
    EXPECT_EQ(flyer->Icon->GetSprite(), engine::Sprite::Load("Textures/ui/" + item->BasicCfgData->icon));
    // The run lists the item's own id, 777, not its config id 111.
    EXPECT_EQ(Controller()->GetNewEquipInBattle, (std::vector<int64_t>{777}));
    // The icon lands after half a second and is checked at its corner. After one second the banner
    // is gone while the icon still rests there, and after one and a half the icon is hidden too.
    ui.Frames(kSecond / 2 + 3);
    const engine::Vector3 landed = flyer->GetTransform()->GetLocalPosition();
    EXPECT_NEAR(landed.x, -330.0f, 1.0f);
    EXPECT_NEAR(landed.y, -880.0f, 1.0f);
    ui.Frames(kSecond / 2);
    EXPECT_FALSE(Shown(hud->DownBar.Get()));
    ui.Frames(kSecond / 2);
    EXPECT_FALSE(IsActive(hud->DropGoodsEffectUi.Get()));
}

TEST_F(HudTest, AnItemWithoutABasicRowFliesTheFallbackIconAndAMissingItemNothing) {
    GameView* hud = Hud();
    // Neither an empty payload nor a null item may show the banner or enter the run's list.
    Raise(EventConfig::E_EQUIP_ADDNEW);
    Raise(EventConfig::E_EQUIP_ADDNEW, std::shared_ptr<EquipInfoVO>());
    EXPECT_FALSE(Shown(hud->DownBar.Get()));
    EXPECT_TRUE(Controller()->GetNewEquipInBattle.empty());
    // No basic row exists for config id 99999, so the icon has to come from the fallback sprite.
    // The item itself is valid and still flies.
    auto stray = std::make_shared<EquipInfoVO>(5, 99999, 1);
    Raise(EventConfig::E_EQUIP_ADDNEW, stray);
    ASSERT_TRUE(IsActive(hud->DropGoodsEffectUi.Get()));
    EXPECT_EQ(hud->DropGoodsEffectUi->Icon->GetSprite(), engine::Sprite::Load(ScreenSprites::kFallback));
}

TEST_F(HudTest, AClosedHudHearsNothing) {
    GameView* hud = Hud();
    // Kept from before the closing. If the closed HUD still listened, the kill event below would
    // change it to 4/8.
    const std::string counter = TextOf(hud->TxtMonsterNum.Get());
    UIManager::Instance().CloseUI(UITYPE::GameView);
    Raise(EventConfig::E_EQUIP_ADDNEW, std::make_shared<EquipInfoVO>(9, 111, 1));
    Waves()->_killEnemyNum = 4;
    Waves()->_totalEnemyNum = 8;
    Raise(EventConfig::EVENT_GAME_KILLMONSTER);
    EXPECT_TRUE(Controller()->GetNewEquipInBattle.empty());
    EXPECT_EQ(TextOf(hud->TxtMonsterNum.Get()), counter);
}

TEST_F(HudTest, TheHerosDeathFadesToSlateOverFiveSeconds) {
    // The level's monsters must not end the run while the fade is watched.
    RoleAttributes& hero = *Player::Instance()->RoleInfo->RoleAttributes;
    hero.MaxHp = hero.Hp = 1'000'000;
    // Waits out the opening fade, which uses the same image and would otherwise hide the start of
    // this one.
    ui.Frames(2 * kSecond);
    Raise(EventConfig::EVENT_GAME_PLAYERDEAD);
    ASSERT_TRUE(FadeShown());
    EXPECT_NEAR(Hud()->ImgFade->color.r, 0.21f, 0.01f);
    EXPECT_NEAR(Hud()->ImgFade->color.b, 0.31f, 0.01f);
    // This fade starts transparent, the reverse of a level's opening, which starts opaque.
    EXPECT_LT(FadeAlpha(), 0.1f);
    ui.Frames(static_cast<int>(2.5f * kSecond));
    EXPECT_NEAR(FadeAlpha(), 0.5f, 0.3f);
    // 2.5 + 2.7 seconds is just past the five of the fade, after which the image is switched off
    // again.
    ui.Frames(static_cast<int>(2.7f * kSecond));
    EXPECT_FALSE(FadeShown());
}

TEST_F(HudTest, TheHerosSpeedIsWrittenIntoItsHiddenReadOut) {
    Player* hero = Player::Instance();
    ASSERT_NE(hero, nullptr);
    hero->_moveSpeed = 7.5f;
    Raise(EventConfig::EVENT_GAME_PLAYERSPEED, 1.0f);  // the payload is not what is shown
    EXPECT_EQ(TextOf(Hud()->TxtSpeed.Get()), "7.5");
    EXPECT_FALSE(IsActive(Hud()->TxtSpeed.Get()));
}

TEST_F(HudTest, TheStickTuningButtonsChangeTheSticksNumbersAndNothingWithoutAStick) {
    GameView* hud = Hud();
    auto* stick = engine::Object::FindObjectOfType<JoyStick_Dir_Move_Remote>();
    ASSERT_NE(stick, nullptr);
    const float distance = stick->pointDistance;
    const float radius = stick->m_minRadius;
    hud->OnAdditionButton();
    hud->OnAdditionButton();
    hud->OnSubtractionButton();
    hud->OnSubtractionButton_1();
    // Two presses up and one down leave one step of 0.1 on the distance. The single press of the
    // other button takes 0.05 off the smallest radius.
    EXPECT_NEAR(stick->pointDistance, distance + 0.1f, 1e-4f);
    EXPECT_NEAR(stick->m_minRadius, radius - 0.05f, 1e-4f);
    EXPECT_FALSE(TextOf(hud->TxtSpeed.Get()).empty());

    // Destroyed at once, so the handlers called next find no stick in the scene and must cope with
    // that.
    engine::Object::DestroyImmediate(stick->GetGameObject());
    hud->OnAdditionButton();
    hud->OnSubtractionButton_1();  // nothing to tune, nothing happens
}

}  // namespace
}  // namespace screentest
