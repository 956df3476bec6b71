// The shop boxes' rotation and weighted draws, the result rewards given in turn, and the
// model's registration with the data hub.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ModelFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/DataManager.h"
#include "framework/save/PlayerData.h"
#include "model/ModelRegistration.h"
#include "model/ResultRewardDataModule.h"
#include "model/ShopBoxData.h"
#include "model/ShopBoxDataModule.h"

namespace modeltest {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::ScopedRandomSource;
using engine::ScriptedRandomSource;

// The text is a list of "id,weight" pairs parted by semicolons, so "7,5;8,5" means item 7 with
// weight 5 and item 8 with weight 5. ID and BoxId stay at 1 because the draws made from such a row
// depend on the pairs alone.
LocalModels::Bean::ShoppingMall_BoxData BoxRow(const char* equipIdAndWeight) {
    LocalModels::Bean::ShoppingMall_BoxData row;
    row.ID = 1;
    row.BoxId = 1;
    row.EquipIdAndWeight = equipIdAndWeight;
    return row;
}

// Every draw answers with the queued rolls, in order.
std::shared_ptr<ScriptedRandomSource> Rolls(std::initializer_list<int> rolls) {
    auto source = std::make_shared<ScriptedRandomSource>();
    for (int roll : rolls) source->QueueInt(roll);
    return source;
}

using ShopBoxes = ModelTest;

TEST_F(ShopBoxes, EachEntryWinsAsManyRollsAsItsWeight) {
    const ShopBoxData box(BoxRow("7,5;8,5"));
    EXPECT_EQ(box.equipIdList, (std::vector<int32_t>{7, 8}));
    // The stored weights are running sums, not the row's own numbers: 5, then 5 + 5 = 10. The last
    // sum therefore equals weightTotal.
    EXPECT_EQ(box.weightList, (std::vector<int64_t>{5, 10}));
    EXPECT_EQ(box.weightTotal, 10);
    // The rolls 0 to 9 cover the whole range below weightTotal. A roll wins the first entry whose
    // running sum is greater than it, so 4 still gives item 7 and 5 already gives item 8.
    for (int roll = 0; roll < 10; ++roll) {
        SCOPED_TRACE(roll);
        ScopedRandomSource scripted(Rolls({roll}));
        EXPECT_EQ(box.GetEquipIdByRandom(), roll < 5 ? 7 : 8);
    }
}

TEST_F(ShopBoxes, AZeroWeightNeverWinsAndAnEmptyTableGivesNothing) {
    ScopedRandomSource scripted(Rolls({0, 0}));
    // The running sums are 0 and 5. Roll 0 is not below 0, so the entry without weight is passed
    // over and item 8 wins. With a total of 0 no entry can win, and the answer is item id 0.
    EXPECT_EQ(ShopBoxData(BoxRow("7,0;8,5")).GetEquipIdByRandom(), 8);
    EXPECT_EQ(ShopBoxData(BoxRow("7,0")).GetEquipIdByRandom(), 0);
    EXPECT_EQ(ShopBoxData(BoxRow("")).GetEquipIdByRandom(), 0);
}

TEST_F(ShopBoxes, EachOpeningUsesTheNextTableAndTheRotationIsSaved) {
    ShopBoxDataModule module;
    module.Init();
    const std::vector<ShopBoxData>& tables = module.shopboxDic.at(ShopBoxType::box1);
    ASSERT_EQ(tables.size(), 3u);
    // The last roll of each table picks its last entry, which tells the tables apart.
    for (const int position : {0, 1, 2, 0, 1}) {
        SCOPED_TRACE(position);
        const ShopBoxData& table = tables[static_cast<size_t>(position)];
        ScopedRandomSource scripted(Rolls({static_cast<int>(table.weightTotal) - 1}));
        // The opening draws from the table at the current position and then moves the position on,
        // so the passes of this loop depend on each other and on starting at 0.
        EXPECT_EQ(module.GetEuipidByOpenBox(ShopBoxType::box1), table.equipIdList.back());
        // What is saved is the position of the next table: after table 2 it is (2 + 1) % 3 = 0.
        // The default of -1 tells a key that was not written from a saved 0.
        EXPECT_EQ(PlayerData::GetInt("ShopBox1Index", -1), (position + 1) % 3);
    }
    // The two boxes keep separate positions, so five openings of box 1 leave box 2 at its first
    // table.
    EXPECT_EQ(module.ShopBox2Index(), 0);
}

TEST_F(ShopBoxes, AStoredPositionOutsideTheTablesReadsAsTheFirst) {
    ShopBoxDataModule module;
    module.Init();
    const ShopBoxData& first = module.shopboxDic.at(ShopBoxType::box2).front();
    for (const int stored : {7, -3}) {
        SCOPED_TRACE(stored);
        // The position is set again on each pass because the opening in the pass before has
        // overwritten it. Both 7 and -3 are read as 0, and the opening then saves 1, which also
        // repairs the stored value.
        module.SetShopBox2Index(stored);
        ScopedRandomSource scripted(Rolls({static_cast<int>(first.weightTotal) - 1}));
        EXPECT_EQ(module.GetEuipidByOpenBox(ShopBoxType::box2), first.equipIdList.back());
        EXPECT_EQ(module.ShopBox2Index(), 1);
    }
}

TEST_F(ShopBoxes, ABoxWithoutTablesGivesNoItem) {
    // The replacement table must be in place before Init, which builds shopboxDic from it. Its
    // only row belongs to box 1, so box 2 has nothing to draw from.
    UseTables({{"ShoppingMall_BoxData", "ID,BoxId,EquipIdAndWeight\n1,1,\"111,1\"\n"}});
    ShopBoxDataModule module;
    module.Init();
    LogCapture capture;

    EXPECT_EQ(module.GetEuipidByOpenBox(ShopBoxType::box2), 0);
    // A value outside the named box types is answered like a box without tables. The log then
    // shows the bare number 3, where a known type is shown by its name.
    EXPECT_EQ(module.GetEuipidByOpenBox(static_cast<ShopBoxType>(3)), 0);

    EXPECT_TRUE(capture.Contains(LogLevel::Error, "[tq] GetEuipidByOpenBox err!! ShopBoxType=box2"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "[tq] GetEuipidByOpenBox err!! ShopBoxType=3"));
    // Box 1 has one table here, so position 4 is past the end and gives 0 instead of reading
    // outside the list.
    EXPECT_EQ(module.OpenBoxGetEquipId(module.shopboxDic.at(ShopBoxType::box1), 4), 0);
}

using ResultRewards = ModelTest;

TEST_F(ResultRewards, RewardsComeInTurnAndStartAgainAfterTheLast) {
    ResultRewardDataModule module;
    module.Init();
    ASSERT_EQ(module.ResultRewardDataCount, 8);
    struct Case {
        int stored;
        int row;
        int storedAfter;
    };
    // An id above the count of 8 wraps to row 1 and the 1 is saved. An id below 1 also reads row
    // 1, but the stored 0 or -4 is left as it was. Ids from 1 to 8 name their row directly.
    for (const Case c : {Case{3, 3, 3}, Case{8, 8, 8}, Case{9, 1, 1}, Case{0, 1, 0}, Case{-4, 1, -4}}) {
        SCOPED_TRACE(c.stored);
        ResultRewardDataModule::SetResultRewardID(c.stored);
        const auto* reward = module.GetResultReward();
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->ID, c.row);
        // Reading a reward does not move on to the next one: a stored 3 is still 3 afterwards. The
        // default of 99 matches none of the cases, so a missing key would show.
        EXPECT_EQ(PlayerData::GetInt("ResultRewardID", 99), c.storedAfter);
    }
    ResultRewardDataModule::SetResultRewardID(3);
    EXPECT_EQ(module.GetResultReward()->RewardType, 1);
    EXPECT_EQ(module.GetResultReward()->NumOrEquipId, 300);
}

TEST_F(ResultRewards, AnAbsentIdStartsAtTheFirstReward) {
    EXPECT_EQ(ResultRewardDataModule::ResultRewardID(), 1);
}

TEST_F(ResultRewards, AnEmptyTableGivesNoReward) {
    // The table has its header line but no rows. The count is then 0 and the reward is a null
    // pointer, which a caller has to check before it reads a field.
    UseTables({{"Result_Reward_Data", "ID,RewardType,NumOrEquipId\n"}});
    ResultRewardDataModule module;
    module.Init();
    EXPECT_EQ(module.ResultRewardDataCount, 0);
    EXPECT_EQ(module.GetResultReward(), nullptr);
}

class ModelRegistration : public ModelTest {
protected:
    // The factories are static and outlive the hub, so they are cleared here to keep them out of
    // the tests that follow.
    void TearDown() override {
        DataManager::ClearFactories();
        ModelTest::TearDown();
    }
};

TEST_F(ModelRegistration, TheHubBuildsTheEquipmentManagerAndBothModules) {
    DataManager::ClearFactories();
    // Registration has to come before Init, because the hub builds its modules from the factories
    // it finds at that moment.
    RegisterModelDataServices();
    DataManager hub;
    hub.Init();

    EXPECT_NE(hub.EquipManager, nullptr);
    auto* boxes = hub.GetDataModule<ShopBoxDataModule>();
    auto* rewards = hub.GetDataModule<ResultRewardDataModule>();
    ASSERT_NE(boxes, nullptr);
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(boxes->shopboxDic.size(), 2u);
    EXPECT_EQ(rewards->ResultRewardDataCount, 8);
    // Only the two modules count as entries in datas. The equipment manager is held apart from
    // them, in EquipManager.
    EXPECT_EQ(hub.datas.size(), 2u);
}

}  // namespace
}  // namespace modeltest
