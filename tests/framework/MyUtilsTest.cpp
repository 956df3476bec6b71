// Table-cell splitting, weighted picks (exact over every roll), random numbers, unique
// ids, bearings and truncation.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/MyUtils.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::ScopedRandomSource;
using engine::ScriptedRandomSource;
using Parts = std::vector<std::string>;

// Pins down the exact results of the text and number helpers. Tests of random picks install a
// ScriptedRandomSource for their scope and queue the rolls, so a weighted pick can be checked for
// each possible roll instead of by statistics. Table texts hold groups split by ';' and parts
// split by ',', and in the weighted form the first part of a group is the id and the second its
// weight.
TEST(SpliteSemicolonComma, FlattensGroupsAndSkipsEmptyOnes) {
    // The second argument is the least number of parts a group must have; the text's closing ';'
    // leaves an empty group, which is dropped without counting as too short.
    EXPECT_EQ(MyUtils::SpliteSemicolonComma("1,10;2,20;", 2), (Parts{"1", "10", "2", "20"}));
    // Empty groups vanish, but an empty part inside a group is kept: "a,,b" gives three parts, so
    // positions stay aligned with the columns.
    EXPECT_EQ(MyUtils::SpliteSemicolonComma(";;a,,b;", 0), (Parts{"a", "", "b"}));
    EXPECT_EQ(MyUtils::SpliteSemicolonComma(" 1 , 2", 0), (Parts{" 1 ", " 2"}));
    EXPECT_TRUE(MyUtils::SpliteSemicolonComma("", 2).empty());
}

TEST(SpliteSemicolonComma, ShortGroupIsLoggedOnceAndSkipped) {
    LogCapture capture;
    // The group "2" has one part where two are asked for, so the whole group is left out and not
    // padded.
    EXPECT_EQ(MyUtils::SpliteSemicolonComma("1,10;2", 2), (Parts{"1", "10"}));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(
        capture.Contains(LogLevel::Error, "[tq] SpliteSemicolonComma err!! str=1,10;2;checkMinNum=2"));
}

TEST(SpliteSemicoloComma2, GivesOneListPerNonEmptyGroup) {
    const auto groups = MyUtils::SpliteSemicoloComma2(";a,b;;c");
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0], (Parts{"a", "b"}));
    EXPECT_EQ(groups[1], (Parts{"c"}));
    EXPECT_TRUE(MyUtils::SpliteSemicoloComma2("").empty());
}

// Feeds every roll of [0, total) in turn and records which id each one picks.
std::vector<int> PickForEveryRoll(const std::string& text, int checkNum, int total) {
    auto source = std::make_shared<ScriptedRandomSource>();
    ScopedRandomSource scope(source);
    std::vector<int> picks;
    for (int roll = 0; roll < total; ++roll) {
        // One roll is queued per pick, so the pick must draw exactly once for rolls and results to
        // stay in step.
        source->QueueInt(roll);
        picks.push_back(MyUtils::GetIdRandomInWeight(text, checkNum));
    }
    return picks;
}

TEST(GetIdRandomInWeight, ZeroWeightIsNeverPicked) {
    // Roll 0 has to go to 8: an entry wins when the roll is strictly below the running sum, and
    // after "7,0" that sum is still 0.
    EXPECT_EQ(PickForEveryRoll("7,0;8,5", 2, 5), (std::vector<int>{8, 8, 8, 8, 8}));
}

TEST(GetIdRandomInWeight, EachEntryWinsExactlyItsWeightInRolls) {
    struct Row {
        std::string text;
        int checkNum;
        std::vector<int> picks;  // for the rolls 0, 1, ... total - 1
    };
    // The number of picks doubles as the total weight. In the first row the weights 2, 0 and 3
    // total 5: rolls 0 and 1 fall below 2 and give id 1, rolls 2 to 4 give id 3. In the third row
    // the weight is still the second part and the extra one is ignored.
    const Row rows[] = {
        {"1,2;2,0;3,3", 2, {1, 1, 3, 3, 3}},
        {"10,1;20,1;30,1;40,3", 2, {10, 20, 30, 40, 40, 40}},
        {"5,4,x;6,1,y", 3, {5, 5, 5, 5, 6}},
        {"9,3;", 2, {9, 9, 9}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(PickForEveryRoll(row.text, row.checkNum, static_cast<int>(row.picks.size())), row.picks);
    }
}

TEST(WeightedIndex, EachRollOfTheTotalHasExactlyOneWinner) {
    const std::vector<int> weights = {0, 3, 0, 2};
    std::vector<int> winners;
    for (int roll = 0; roll < 6; ++roll) winners.push_back(MyUtils::WeightedIndex(weights, roll));
    // The running sums are 0, 3, 3 and 5, so rolls 0 to 2 give index 1 and rolls 3 and 4 give
    // index 3. Roll 5 equals the total and has no winner, hence -1.
    EXPECT_EQ(winners, (std::vector<int>{1, 1, 1, 3, 3, -1}));
    EXPECT_EQ(MyUtils::WeightedIndex({}, 0), -1);
}

TEST(GetIdRandomInWeight, RollsTheWholeTotal) {
    // The scripted source clamps a roll into the range asked for; a huge roll shows that
    // the range ends at the total, so the last entry keeps its last roll.
    auto source = std::make_shared<ScriptedRandomSource>();
    ScopedRandomSource scope(source);
    // The total is 5, so 1000 is clamped to 4, the last roll of id 2.
    source->QueueInt(1000);
    EXPECT_EQ(MyUtils::GetIdRandomInWeight("1,3;2,2", 2), 2);
    EXPECT_EQ(source->PendingInts(), 0u);
}

TEST(GetIdRandomInWeight, NothingToPickGivesZero) {
    LogCapture capture;
    // 0 is the answer for "nothing picked", so a table that uses 0 as an id cannot tell the two
    // apart.
    EXPECT_EQ(MyUtils::GetIdRandomInWeight("", 2), 0);
    EXPECT_EQ(MyUtils::GetIdRandomInWeight("1,0;2,0", 2), 0);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
}

TEST(GetIdRandomInWeight, EntryThatIsNotAWholeNumberIsLoggedAndLeftOut) {
    LogCapture capture;
    // The bad entries add nothing to the total, which is 3 and not 7, so every roll lands on id 2.
    EXPECT_EQ(PickForEveryRoll("1,x;2,3;abc,4", 2, 3), (std::vector<int>{2, 2, 2}));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "\"1,x\""));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "\"abc,4\""));
}

TEST(GetIdRandomInWeight, EntryWithoutAWeightIsRefused) {
    LogCapture capture;
    // The weight is the second part, so a minimum below 2 is refused even though this text does
    // have one.
    EXPECT_EQ(MyUtils::GetIdRandomInWeight("1,2", 1), 0);
    EXPECT_EQ(MyUtils::GetIdRandomInWeight("1,2", 0), 0);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
}

TEST(GetRandomNum, DrawsInTheHalfOpenRange) {
    auto source = std::make_shared<ScriptedRandomSource>();
    ScopedRandomSource scope(source);
    source->QueueInt(7);
    // The scripted source clamps to the range asked for, so -50 and 50 expose its ends: 0 is
    // included, and 9 is the highest value because 10 is not.
    source->QueueInt(-50);
    source->QueueInt(50);
    EXPECT_EQ(MyUtils::GetRandomNum(0, 10), 7);
    EXPECT_EQ(MyUtils::GetRandomNum(0, 10), 0);
    EXPECT_EQ(MyUtils::GetRandomNum(0, 10), 9);
}

TEST(GetRandomNum, EmptyOrReversedRangeGivesMin) {
    LogCapture capture;
    EXPECT_EQ(MyUtils::GetRandomNum(4, 4), 4);
    // Checked before the reversed call: an empty range is accepted silently, while a reversed one
    // gives min with a warning.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
    EXPECT_EQ(MyUtils::GetRandomNum(4, -3), 4);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "GetRandomNum"));
}

TEST(CreateUUId, GivesDifferentIdsOfBothSigns) {
    std::set<int64_t> ids;
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 256; ++i) {
        const int64_t id = MyUtils::CreateUUId();
        ids.insert(id);
        negative |= id < 0;
        positive |= id > 0;
    }
    EXPECT_EQ(ids.size(), 256u);
    // If the sign is evenly random, 256 ids sharing one sign has odds of about 1 in 2^255, so this
    // does not fail by chance.
    EXPECT_TRUE(negative && positive);
}

TEST(GetAngle, BearingsAreClockwiseFromUp) {
    struct Row {
        float x, y, expected;
    };
    // Results lie from 0 up to 360, so left is 270 and not -90. The comparison is exact because
    // the angle comes with two decimals: the last row is about 359.994 and gives 359.99.
    const Row rows[] = {
        {0, 1, 0},    {1, 0, 90},   {0, -1, 180},          {-1, 0, 270},           {1, 1, 45},
        {-1, 1, 315}, {1, -1, 135}, {0.5f, 0.866025f, 30}, {-0.0001f, 1, 359.99f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.x << "," << row.y);
        EXPECT_EQ(MyUtils::getAngle(row.x, row.y), row.expected);
        EXPECT_EQ(MyUtils::getAngle(engine::Vector2(row.x, row.y)), row.expected);
        // The Vector3 form measures on the ground plane from x and z; the height of 5 must not
        // change the result.
        EXPECT_EQ(MyUtils::getAngle(engine::Vector3(row.x, 5.0f, row.y)), row.expected);
    }
}

TEST(GetFloat2, TruncatesTowardZero) {
    EXPECT_EQ(MyUtils::GetFloat2(1.239f), 1.23f);
    // Rounding down would give -1.24 here; cutting the digits off gives -1.23.
    EXPECT_EQ(MyUtils::GetFloat2(-1.239f), -1.23f);
    EXPECT_EQ(MyUtils::GetFloat2(0.009f), 0.0f);
}

TEST(GetString, JoinsTheValuesTexts) {
    EXPECT_EQ(MyUtils::GetString("Gold", 1, "_", 2.5f), "Gold1_2.5");
    EXPECT_EQ(MyUtils::GetString(), "");
}

}  // namespace
