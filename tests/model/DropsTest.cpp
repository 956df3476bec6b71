// The drop decisions: a level's gold and healing quotas over its kills, equipment drops
// paced across runs and launches, a boss's reward once ever, and crediting the player.
#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "engine/core/Log.h"
#include "framework/DataManager.h"
#include "framework/save/CryptoPrefs.h"
#include "model/DropManager.h"
#include "model/ModelHooks.h"

namespace modeltest {
namespace {

// Rows in the tests follow this column order. The 13th value is the gold quota and the 14th the
// healing quota; cells that contain commas, such as the monster list of "id,count" pairs, have to
// be quoted.
constexpr const char* kLevelHeader =
    "ID,ThemeId,PreThemeNum,ThemeName,BossId,LevelNum,LevelType,Monster,EnemyMinNum,EnemyMaxNum,"
    "EnemyAppearInterval,LevelPrefabId,DropWalletNum,DropBloodNum,MonsterBloodRatio,ChooseSkill\n";

// Fixture for the drop tests. It replaces the hooks that would report kills and heal the player
// with recorders, so a test can read what the drop code asked for without a battle.
class Drops : public ModelTest {
protected:
    void SetUp() override {
        // The base set-up runs first so that the recorders are installed over whatever it leaves
        // in the hooks.
        ModelTest::SetUp();
        ModelHooks::AddKillEnemyNum() = [this](int value) { kills += value; };
        ModelHooks::AddPlayerHp() = [this](int value) { healed.push_back(value); };
    }
    // Level rows (id, level number, monsters, gold, healing) and the equipment rules.
    void UseRows(const std::string& levels, const std::string& rules) {
        UseTables({{"Z_Map_mapData", std::string(kLevelHeader) + levels},
                   {"Drop_DropEquipment", "ID,intervalInning,dropLv,equipList\n" + rules}});
    }
    // A fresh drop manager as a new launch makes it.
    static DropManager& Launch() {
        // Replacing the shared pointer discards the counters held in memory while the saved ones
        // stay, which is what a relaunch means here. A reference from an earlier call must not be
        // used afterwards, so tests that relaunch take the new one.
        DataManager::Instance().DropManager = std::make_shared<DropManager>();
        return *DataManager::Instance().DropManager;
    }
    // The kinds and values of one counted kill's drops.
    static std::vector<DropVO> Kill(DropManager& drops) {
        // The kill is counted before the drops are asked for, because the shares depend on how
        // many kills have been made.
        drops.AddKillMonsterNum(1);
        return drops.GetDropKillMonster();
    }
    // Adds up the values of the gold entries, so gold split over several entries would count in
    // full.
    static int GoldOf(const std::vector<DropVO>& drops) {
        int gold = 0;
        for (const DropVO& drop : drops) gold += drop.DropType == DROP_TYPE::GOLD ? drop.Value : 0;
        return gold;
    }
    // Counts equipment entries and ignores their values, unlike the gold sum.
    static int ItemsOf(const std::vector<DropVO>& drops) {
        int items = 0;
        for (const DropVO& drop : drops) items += drop.DropType == DROP_TYPE::EQUIP ? 1 : 0;
        return items;
    }

    int kills = 0;
    // One entry per healing request, holding the hit points asked for.
    std::vector<int> healed;
};

// The rule asks for level number 99 while the rows used with it have number 1, so no equipment
// mixes with the gold and healing.
constexpr const char* kNoRuleDrops = "1,0,99,\"111,1\"\n";

// The monster cell adds up to 2 + 2 = 4 kills. The shares match dividing what is left by the kills
// left, rounded down: 10/4 = 2, 8/3 = 2, 6/2 = 3, 3/1 = 3. The quota is then spent, so a fifth
// kill yields 0.
TEST_F(Drops, TenGoldOverFourKillsIsTwoTwoThreeThreeAndAFifthKillGetsNothing) {
    UseRows("7,1,0,V,1001,1,1,\"101,2;106,2\",1,3,4,\"101\",10,0,1,\"5,1\"\n", kNoRuleDrops);
    DropManager& drops = Launch();
    drops.InitData(7);
    std::vector<int> gold;
    for (int i = 0; i < 5; ++i) gold.push_back(GoldOf(Kill(drops)));
    EXPECT_EQ(gold, (std::vector<int>{2, 2, 3, 3, 0}));
}

// With one healing for three kills the share is 1/3 = 0, then 1/2 = 0, then 1/1 = 1. Gold is
// shared separately at one per kill, and on the last kill it is listed before the healing.
TEST_F(Drops, OneHealingOverThreeKillsComesWithTheLastAndNeverTakesFromTheGold) {
    UseRows("1,1,0,V,1001,1,1,\"101,3\",1,3,4,\"101\",3,1,1,\"5,1\"\n", kNoRuleDrops);
    DropManager& drops = Launch();
    drops.InitData(1);
    std::vector<std::vector<DropVO>> byKill;
    for (int i = 0; i < 3; ++i) byKill.push_back(Kill(drops));
    EXPECT_EQ(byKill[0], (std::vector<DropVO>{{DROP_TYPE::GOLD, 1, 0}}));
    EXPECT_EQ(byKill[1], (std::vector<DropVO>{{DROP_TYPE::GOLD, 1, 0}}));
    EXPECT_EQ(byKill[2], (std::vector<DropVO>{{DROP_TYPE::GOLD, 1, 0}, {DROP_TYPE::BLOOD, 1, 0}}));
}

TEST_F(Drops, AMonsterCellAddingUpToNothingStillSharesOverOneKill) {
    UseRows("1,1,0,V,1001,1,1,\"101,0\",1,3,4,\"101\",5,0,1,\"5,1\"\n", kNoRuleDrops);
    DropManager& drops = Launch();
    drops.InitData(1);
    // A total of zero is raised to one, which keeps a valid divisor and lets the first kill take
    // the whole quota of 5.
    EXPECT_EQ(drops.dropMonsterRewardVo->GetDropResourceVo->MaxMonsterNum, 1);
    EXPECT_EQ(GoldOf(Kill(drops)), 5);
}

// Both rows have level number 1 but different ids. InitData(6) must find the row worth 40 gold; a
// lookup by level number would be ambiguous and could give the 1 gold of the first row.
TEST_F(Drops, TheLevelIsKeyedByItsRowIdNotByItsNumberInTheChapter) {
    UseRows(
        "1,1,0,V,1001,1,1,\"101,1\",1,3,4,\"101\",1,0,1,\"5,1\"\n"
        "6,1,0,V,1002,1,1,\"101,1\",1,3,4,\"101\",40,0,1,\"5,1\"\n",
        kNoRuleDrops);
    DropManager& drops = Launch();
    drops.InitData(6);
    EXPECT_EQ(GoldOf(Kill(drops)), 40);
}

// Rule 1 drops on level 1 at once; rule 2 needs one finished run; then rule 1 again.
constexpr const char* kPacedRules = "1,0,1,\"111,1\"\n2,1,1,\"121,1\"\n";
// Five monsters with no gold and no healing, so a kill's whole drop list can be compared with the
// equipment alone.
constexpr const char* kPacedLevel = "1,1,0,V,1001,1,1,\"101,5\",1,3,4,\"101\",0,0,1,\"5,1\"\n";

TEST_F(Drops, EquipmentDropsArePacedOverRunsAcrossARelaunch) {
    UseRows(kPacedLevel, kPacedRules);
    DropManager* drops = &Launch();
    drops->InitData(1);
    const std::vector<DropVO> first = Kill(*drops);
    EXPECT_EQ(first, (std::vector<DropVO>{{DROP_TYPE::EQUIP, 1, 111}}));
    // A drop sets the counter to -1 and not to 0, so the end of the current run brings it to 0 and
    // that run does not count as a finished one for the next rule. It also stops a rule with
    // interval 0 from dropping again in the same run.
    EXPECT_EQ(drops->dropMonsterRewardVo->IntervalInning, -1);
    EXPECT_EQ(drops->dropMonsterRewardVo->DropEquipCfgId, 2);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ItemsOf(Kill(*drops)), 0);  // nothing more this run
    drops->AddDropIntervalInning(1);                                  // the run ends: 0

    drops = &Launch();  // a new launch reads the counters back
    drops->InitData(1);
    EXPECT_EQ(drops->dropMonsterRewardVo->IntervalInning, 0);
    EXPECT_EQ(drops->dropMonsterRewardVo->DropEquipCfgId, 2);
    EXPECT_EQ(ItemsOf(Kill(*drops)), 0);  // rule 2 wants one finished run
    // The second run ends and the counter goes from 0 to 1, which is what rule 2 waits for.
    drops->AddDropIntervalInning(1);

    drops = &Launch();
    drops->InitData(1);
    EXPECT_EQ(Kill(*drops), (std::vector<DropVO>{{DROP_TYPE::EQUIP, 1, 121}}));
    EXPECT_EQ(drops->dropMonsterRewardVo->DropEquipCfgId, 1);  // past the last rule: rule 1
    EXPECT_EQ(CryptoPrefs::GetInt(DropManager::KEY_DROPEQUIPCFGID, 0), 1);
    // The fallback of 99 tells a saved -1 from a missing key.
    EXPECT_EQ(CryptoPrefs::GetInt(DropManager::KEY_IntervalInning, 99), -1);
}

// The rule's interval is already met, so the level number, 2 against the row's 1, is the one
// condition that holds the drop back over all five kills.
TEST_F(Drops, ARuleForAnotherLevelNumberDropsNothing) {
    UseRows(kPacedLevel, "1,0,2,\"111,1\"\n");
    DropManager& drops = Launch();
    drops.InitData(1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ItemsOf(Kill(drops)), 0);
}

// Both entries of rule 1 have 0 as their second number, so picking yields no item. Rule 2 would
// fit this level, but the manager neither falls through to it nor advances: the next attempt
// starts from rule 1 again.
TEST_F(Drops, ARuleWhosePickGivesNothingDropsNothingAndLogsTheRule) {
    UseRows(kPacedLevel, "1,0,1,\"111,0;121,0\"\n2,0,1,\"131,1\"\n");
    engine::LogCapture log;
    DropManager& drops = Launch();
    drops.InitData(1);
    EXPECT_EQ(ItemsOf(Kill(drops)), 0);
    EXPECT_TRUE(log.Contains("equipment rule 1"));
    EXPECT_EQ(drops.dropMonsterRewardVo->IntervalInning, 0);  // the pacing is untouched
    EXPECT_EQ(drops.dropMonsterRewardVo->DropEquipCfgId, 1);
}

// Handing out the reward writes a mark under the boss's id in the saved store. The second reward
// object has no memory of the first, so its refusal for 1001 comes from that mark, while 1002 has
// a mark of its own.
TEST_F(Drops, ABossRewardIsHandedOutOnceEverAlsoAcrossARelaunch) {
    DropBossRewardVO reward;
    const auto first = reward.GetDropList(1001);
    ASSERT_TRUE(first.has_value());
    ASSERT_EQ(first->size(), 2u);
    EXPECT_EQ((*first)[0], (DropVO{DROP_TYPE::GOLD, 300, 0}));
    EXPECT_EQ((*first)[1].DropType, DROP_TYPE::EQUIP);
    EXPECT_GT((*first)[1].CfgId, 0);
    EXPECT_EQ(CryptoPrefs::GetInt("_KEY_DROPBOSS_1001", 0), 1);
    EXPECT_FALSE(reward.GetDropList(1001).has_value());

    DropBossRewardVO afterRelaunch;
    EXPECT_FALSE(afterRelaunch.GetDropList(1001).has_value());
    EXPECT_TRUE(afterRelaunch.GetDropList(1002).has_value());  // each boss its own
}

// A missing row must not leave a mark, or a reward added for that boss later would count as
// already taken.
TEST_F(Drops, ABossWithoutARewardRowGivesNothingAndIsNotMarked) {
    DropBossRewardVO reward;
    EXPECT_FALSE(reward.GetDropList(4242).has_value());
    EXPECT_FALSE(CryptoPrefs::HasKey("_KEY_DROPBOSS_4242"));
}

TEST_F(Drops, CreditingGivesGoldItemsAndThirtyPercentOfTheMaximumHitPoints) {
    PlayerRoleInfo& role = StartGame();
    DropManager& drops = Launch();
    const int gold = role.Gold;
    drops.AddDropToPlayer(DROP_TYPE::GOLD, 25, 0);
    EXPECT_EQ(role.Gold, gold + 25);
    drops.AddDropToPlayer(DROP_TYPE::EQUIP, 1, 111);
    EXPECT_EQ(Equip().GetAllEquipByQualityLv().size(), 1u);
    drops.AddDropToPlayer(DROP_TYPE::BLOOD, 7, 0);
    // The healing is 30 percent of MaxHp, so 400 gives 120, and the 7 passed in plays no part. The
    // expected value repeats the float multiplication and the cut to int so that both sides round
    // alike.
    EXPECT_EQ(healed,
              (std::vector<int>{static_cast<int>(static_cast<float>(role.RoleAttributes->MaxHp) * 0.3f)}));
    drops.AddDropToPlayer(DROP_TYPE::NONE, 9, 9);
    EXPECT_EQ(role.Gold, gold + 25);
}

// Until InitData has run there is no reward object, so both calls must return without creating one
// and without writing a pacing counter to the store.
TEST_F(Drops, KillsAreCountedBeforeTheFirstLevelOnlyOnceSetUp) {
    DropManager& drops = Launch();
    drops.AddKillMonsterNum(1);  // nothing set up: nothing to count
    EXPECT_EQ(drops.dropMonsterRewardVo, nullptr);
    drops.AddDropIntervalInning(1);
    EXPECT_FALSE(CryptoPrefs::HasKey(DropManager::KEY_IntervalInning));
}

}  // namespace
}  // namespace modeltest
