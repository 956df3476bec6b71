// The next level after the bartender: the steps in their order, the default choice that
// stands in for the roll screen, and the first offered skill of a row.
#include <gtest/gtest.h>

#include "WavesFixture.h"
#include "game/JiubaoShopUI.h"
#include "game/SkillChoice.h"

namespace wavestest {
namespace {

TEST_F(WavesTest, UntilTheRollScreenIsInstalledTheKeeperTakesTheFirstOfferAndStartsTheNextLevel) {
    ASSERT_TRUE(m_installedChoice);  // the game layer's installation answers the door
    StartLevel(1, 1001, 1);
    SendAndKillAll();
    Frames(40);
    controller->SetIsPause(true);  // as the hero's touch leaves it
    events.clear();

    GameHooks::Current().OpenSkillChoice();

    EXPECT_FALSE(controller->IsPause());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(waves->MapId, 2);
    EXPECT_EQ(waves->MapLevelId, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"PlayerResetPosition",
                                               "PlayerInitAddSkill 5"}));  // row 1: "5,10;..."
    EXPECT_EQ(events, (std::vector<std::string>{"EVENT_CAMERA_RESET", "EVENT_GAME_NEXTLV"}));
    EXPECT_FALSE(waves->_jiubaoShopUi->IsShown());
}

TEST_F(WavesTest, TheShieldSkillShowsItsEffectBeforeItIsApplied) {
    StartLevel(1, 1001, 1);
    SkillChoice::StartNextLevel(12);
    EXPECT_EQ(calls, (std::vector<std::string>{"PlayerResetPosition", "PlayerShowEffectDefenseGo",
                                               "PlayerInitAddSkill 12"}));
}

TEST(SkillChoiceOffer, TheFirstIdOfTheFirstGroupIsTheFirstOffer) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"5,10;6,8|8,10", 5}, {"14,0", 14}, {"", 1}, {"x,3;4,4", 1}, {"|3,1", 1}};
    for (const auto& [cell, skill] : cases) EXPECT_EQ(SkillChoice::FirstOfferedSkill(cell), skill) << cell;
}

}  // namespace
}  // namespace wavestest
