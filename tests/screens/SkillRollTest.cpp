// The nine ids of the skill roll: which group gives which reel's offer, the exclusions,
// the weighted pick's rule, maxed skills and the random fill.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "screens/SkillRoll.h"
#include "tests/support/GameSession.h"

namespace screentest {
namespace {

using engine::ScriptedRandomSource;

class SkillRollTest : public ::testing::Test {
protected:
    // Draws answered in order: for each pass the group's index, then the weighted roll;
    // then the fill's indexes.
    std::vector<int> Roll(std::string_view cell, std::initializer_list<int> draws,
                          const std::set<std::string>& maxed = {}) {
        auto source = std::make_shared<ScriptedRandomSource>();
        for (int draw : draws) source->QueueInt(draw);
        engine::ScopedRandomSource scoped(source);
        std::vector<int> nine = SkillRoll::GetSkill9(cell, maxed);
        EXPECT_EQ(source->PendingInts(), 0u) << "not every scripted draw was used";
        return nine;
    }
    testsupport::GameSession m_session;
};

constexpr std::string_view kLevelOne = "5,10;6,8;7,6;14,5;4,4|8,10;9,10;12,4;15,5;5,4|1,10;2,8;3,8;4,8;13,6";

TEST_F(SkillRollTest, EachGroupDrawnGivesItsWeightedPickFollowedByTheRestOfTheGroup) {
    // Group 1 with a roll of 12 (sums 10, 18: the second), then the last of the two left
    // with a roll of 0, then the middle group with 25 (sums 10, 20, 24, 29: the fourth).
    EXPECT_EQ(Roll(kLevelOne, {0, 12, 1, 0, 0, 25}), (std::vector<int>{6, 5, 7, 1, 2, 3, 15, 8, 9}));
}

TEST_F(SkillRollTest, LaterGroupsNeverRepeatTheFirstOfferAndTheThirdNeverTheFourthEntry) {
    const std::string_view cell = "1,1;2,1;3,1|1,50;4,1;5,1;6,1|1,50;4,50;7,1;8,1;9,1";
    EXPECT_EQ(Roll(cell, {0, 0, 0, 0, 0, 0}), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(SkillRollTest, AWeightOfZeroIsNeverPickedARollOfZeroTakesTheNextEntry) {
    const std::vector<int> nine = Roll("3,0;4,5", {0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(nine[0], 4);
    EXPECT_EQ(nine[1], 3);  // still shown beside the offer
}

TEST_F(SkillRollTest, AMaxedSkillComesNeitherFromTheGroupsNorFromTheFill) {
    const std::set<std::string> maxed = {"5", "1", "2"};
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        engine::ScopedRandomSource scoped(std::make_shared<engine::SeededRandomSource>(seed));
        const std::vector<int> nine = SkillRoll::GetSkill9("5,100;6,1", maxed);
        ASSERT_EQ(nine.size(), 9u);
        EXPECT_EQ(nine[0], 6);
        for (int id : nine) {
            EXPECT_TRUE(id != 5 && id != 1 && id != 2) << id << " with seed " << seed;
            EXPECT_TRUE(id >= 1 && id <= 9) << id;
        }
    }
}

TEST_F(SkillRollTest, WhenEveryFillIdIsMaxedTheFillStillGivesNineCells) {
    std::set<std::string> maxed;
    for (int id = 1; id <= 9; ++id) maxed.insert(std::to_string(id));
    const std::vector<int> nine = Roll("", {0, 1, 2, 3, 4, 5, 6, 7, 8}, maxed);
    EXPECT_EQ(nine, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(SkillRollTest, NineCellsWhateverTheNumberOfGroups) {
    // Four groups of three: the fourth pass runs, but only the first nine are shown.
    const std::string_view four = "1,1;2,1;3,1|4,1;5,1;6,1|7,1;8,1;9,1|12,1;13,1;14,1";
    EXPECT_EQ(Roll(four, {0, 0, 0, 0, 0, 0, 0, 0}), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // One group of two: seven random fill ids.
    const std::vector<int> one = Roll("12,1;13,1", {0, 0, 0, 1, 2, 3, 4, 5, 6});
    EXPECT_EQ(one, (std::vector<int>{12, 13, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(SkillRollTest, AGroupEmptiedByTheExclusionsOffersSkillOne) {
    const std::vector<int> nine = Roll("12,5|12,5;5,0", {0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(nine[0], 12);
    EXPECT_EQ(nine[1], 1);  // the second group had only 12 to give, and a weight of 0
}

TEST_F(SkillRollTest, EntriesThatAreNotAnIdAndAWeightAreLeftOutWithAWarning) {
    engine::LogCapture capture;
    const std::vector<int> nine = Roll("x,5;6,abc;7,3", {0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(nine[0], 7);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "\"x,5\""));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "\"6,abc\""));
}

TEST_F(SkillRollTest, ASkillIsMaxedOnceChosenItsRowsMaximumNumberOfTimes) {
    using Ids = std::vector<std::string>;
    EXPECT_EQ(SkillRoll::MaxedSkillIds(Ids{"12"}), (std::set<std::string>{"12"}));  // at most once
    EXPECT_EQ(SkillRoll::MaxedSkillIds(Ids{"5", "5", "5", "5"}), (std::set<std::string>{}));
    EXPECT_EQ(SkillRoll::MaxedSkillIds(Ids{"5", "5", "5", "5", "5", "1", "1"}),
              (std::set<std::string>{"1", "5"}));
    EXPECT_EQ(SkillRoll::MaxedSkillIds(Ids(10, "999")), (std::set<std::string>{}));  // no row: never maxed
}

}  // namespace
}  // namespace screentest
