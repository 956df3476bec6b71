// Owned equipment: item levels, adding, wearing and taking off, upgrades, the lists the
// screens show, and the saved texts with their loading, faults and a relaunch.
#include <gtest/gtest.h>

#include <any>
#include <ostream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "ModelFixture.h"
#include "engine/core/Log.h"
#include "framework/Analytics.h"
#include "framework/EventConfig.h"
#include "framework/EventNames.h"
#include "framework/save/CryptoPrefs.h"
#include "model/EquipManager.h"
#include "model/ModelHooks.h"

namespace modeltest {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using ItemPtr = std::shared_ptr<EquipInfoVO>;

// The names a recorder listens to. The gold event is among them so that tests can check its order
// against the equipment events.
std::vector<std::string> EquipEvents() {
    return {std::string(EventConfig::E_EQUIP_ADDNEW),       std::string(EventConfig::E_EQUIP_UPGRADE),
            std::string(EventConfig::E_EQUIP_REMOVE),       std::string(EventConfig::E_EQUIP_ISNEW),
            std::string(EventConfig::E_EQUIP_PLAYER_PUTON), std::string(EventConfig::E_EQUIP_PLAYER_PUTOFF),
            std::string(EventConfig::E_EQUIP_ERROR),        std::string(EventNames::OnChangeGold)};
}

// Returns -1 for a property the item lacks, which keeps it apart from a property whose value is 0.
int PropValue(const EquipInfoVO& item, int propId) {
    const EquipPropInfoVo* prop = item.EquipPropVoDict.Find(propId);
    return prop != nullptr ? prop->Value : -1;
}

// The stats a relaunch must give back.
struct Stats {
    int hp, maxHp, defense, attack;
    float moveSpeed, attackDistance;
    // Copies the numbers out of the attributes, so the snapshot stays as it was when the role
    // changes or the game is relaunched.
    explicit Stats(const RoleAttributes& a)
        : hp(a.Hp),
          maxHp(a.MaxHp),
          defense(a.Defense),
          attack(a.Attack),
          moveSpeed(a.MoveSpeed),
          attackDistance(a.AttackDistance) {}
    // The comparison is exact for the two floats as well: a relaunch has to restore the same
    // values, not close ones.
    bool operator==(const Stats&) const = default;
};

// GoogleTest finds this function by its name and namespace and uses it to print readable stats
// when a comparison fails.
void PrintTo(const Stats& s, std::ostream* out) {
    *out << fmt::format("hp {}/{} def {} atk {} speed {} reach {}", s.hp, s.maxHp, s.defense, s.attack,
                        s.moveSpeed, s.attackDistance);
}

// Keeps the order of the items, so the result can be compared with an expected sorting.
std::vector<int> ConfigIds(const std::vector<ItemPtr>& items) {
    std::vector<int> ids;
    for (const ItemPtr& item : items) ids.push_back(item->ConfigId);
    return ids;
}

// ---------------------------------------------------------------- item levels

using ItemLevels = ModelTest;

// Type 1 grows by a percentage of the base value and type 2 by a flat amount, each for the levels
// above the first. Level 5 gives 50 + 50 × 10 × 4 / 100 = 70 for row 901 and 50 + 10 × 4 = 90 for
// row 902. Row 903 gains 0.35 on 7 and stays at 7 because fractions are cut.
TEST_F(ItemLevels, PropertiesGrowPerLevelAsPercentOrFlatAmount) {
    UseTables({{"Equipment_EquipConfig",
                "ID,basicID,quality,initProps,upgradeProps,upgradePropsType,maxLv\n"
                "901,31,1,\"3,50\",\"3,10\",1,10\n"
                "902,31,1,\"3,50\",\"3,10\",2,10\n"
                "903,31,1,\"3,7\",\"3,5\",1,10\n"}});
    struct Case {
        int configId;
        int lv;
        int expectedLv;
        int value;
    };
    // The last two cases lie outside the range: level 12 is cut to the row's maximum of 10 and
    // gives 95, and level 0 is raised to 1.
    for (const Case c :
         {Case{901, 1, 1, 50}, Case{901, 2, 2, 55}, Case{901, 5, 5, 70}, Case{902, 2, 2, 60},
          Case{902, 5, 5, 90}, Case{903, 2, 2, 7}, Case{901, 12, 10, 95}, Case{901, 0, 1, 50}}) {
        SCOPED_TRACE(fmt::format("config {} level {}", c.configId, c.lv));
        const EquipInfoVO item(1, c.configId, c.lv);
        EXPECT_EQ(item.Lv, c.expectedLv);
        EXPECT_EQ(PropValue(item, 3), c.value);
    }
}

// Property 9 has a growth but no starting value, so it is logged and skipped. Property 2 comes
// after it in the cell and still grows, 10 + 3 × 2 = 16, which also shows type 0 adding a flat
// amount. Property 3 has no growth entry and stays at 50.
TEST_F(ItemLevels, AGrowthForAMissingPropertyIsLoggedAndTheOthersStillGrow) {
    UseTables({{"Equipment_EquipConfig",
                "ID,basicID,quality,initProps,upgradeProps,upgradePropsType,maxLv\n"
                "904,31,2,\"3,50;2,10\",\"9,4;2,3\",0,10\n"}});
    LogCapture capture;
    const EquipInfoVO item(1, 904, 3);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "EquipInfoVO:Prop is not found.id=9"));
    EXPECT_EQ(PropValue(item, 2), 16);
    EXPECT_EQ(PropValue(item, 3), 50);
    EXPECT_EQ(item.GetQualityLang(), "Great");
    EXPECT_EQ(item.GetEquipType(), EQUIP_TYPE::HAT);
}

// ---------------------------------------------------------------- adding

using AddingEquipment = ModelTest;

TEST_F(AddingEquipment, ANewItemIsLevelOneNewAnnouncedAndSaved) {
    StartGame();
    EventRecorder events(EquipEvents());

    const ItemPtr item = Equip().AddEquip(111);

    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Lv, 1);
    EXPECT_TRUE(item->IsNew);
    EXPECT_EQ(item->Count, 1);
    EXPECT_EQ(PropValue(*item, 1), 8);
    EXPECT_EQ(Equip().GetEquip(item->Id), item);
    ASSERT_EQ(events.Names(), (std::vector<std::string>{"E_EQUIP_ADDNEW"}));
    // The payload is the shared pointer to the stored item, not a copy, so listeners see later
    // changes to it.
    EXPECT_EQ(std::any_cast<ItemPtr>(events.All()[0].data), item);
    // A saved group reads uuid, configuration id, level and new flag, and ends with a semicolon.
    // The text is already in the store here, so adding saves without a separate call.
    EXPECT_EQ(CryptoPrefs::GetString("1_KEY_EQUIPLIST", ""), fmt::format("{},111,1,1;", item->Id));
}

TEST_F(AddingEquipment, ARepeatedUuidOrAnUnknownConfigurationIsRefused) {
    StartGame();
    Equip().AddEquip(5, 111);
    struct Case {
        const char* what;
        int64_t id;
        int configId;
        const char* log;
    };
    // The log texts are matched letter by letter, including their odd wording, so rewording a
    // message in the manager breaks these cases.
    for (const Case c :
         {Case{"repeated uuid", 5, 112, "EquipManager add equip is exits! uuid=5;configid=112"},
          Case{"unknown config", 6, 9999, "uuid=6;configid=9999"}}) {
        SCOPED_TRACE(c.what);
        EventRecorder events(EquipEvents());
        LogCapture capture;

        EXPECT_EQ(Equip().AddEquip(c.id, c.configId), nullptr);

        EXPECT_TRUE(capture.Contains(LogLevel::Error, c.log));
        // The error event's name ends in a space, and listeners have to use the same constant to
        // receive it. Its payload is the name of the event that would have been raised on success,
        // which tells a screen which action failed.
        ASSERT_EQ(events.Names(), (std::vector<std::string>{"E_EQUIP_ERROR "}));
        EXPECT_EQ(std::any_cast<std::string>(events.All()[0].data), "E_EQUIP_ADDNEW");
        EXPECT_EQ(Equip().EquipStoreDict.Size(), 1u);
        // The refused item must not replace the one already stored under uuid 5, so the
        // configuration is still 111 and not 112.
        EXPECT_EQ(Equip().GetEquip(5)->ConfigId, 111);
    }
}

TEST_F(AddingEquipment, AnUnknownUuidIsLoggedAndRaisesAnErrorWithoutPayload) {
    StartGame();
    EventRecorder events(EquipEvents());
    LogCapture capture;

    EXPECT_EQ(Equip().GetEquip(12345), nullptr);
    Equip().PutOnEquip(12345);

    EXPECT_TRUE(capture.Contains(LogLevel::Error, "EquipManager search equip is not exits! uuid=12345"));
    // Both the lookup and the attempt to wear the item raise the error. Its payload is empty here,
    // so a listener must check for a value before casting it.
    ASSERT_EQ(events.Count("E_EQUIP_ERROR "), 2);
    EXPECT_FALSE(events.All()[0].data.has_value());
}

// ---------------------------------------------------------------- wearing

using WearingEquipment = ModelTest;

// Wearing adds the item's 8 attack to the role's 40 and also keeps the sum of worn bonuses per
// property id, where index 1 is attack. The item's configuration names weapon 11, which replaces
// the role's own and brings two columns per port and bullet speed 22.
TEST_F(WearingEquipment, AWornWeaponAddsItsPropertiesAndSwitchesTheVolley) {
    PlayerRoleInfo& role = StartGame();
    const ItemPtr blasters = Equip().AddEquip(111);  // Attack 8, weapon 11
    EventRecorder events(EquipEvents());

    Equip().PutOnEquip(blasters->Id);

    EXPECT_EQ(role.RoleAttributes->Attack, 48);
    EXPECT_EQ(Equip().PlayerEquipPropsValue[1], 8);
    EXPECT_EQ(role.EquipWeaponId, "11");
    EXPECT_EQ(role.WeaponInfo->WeaponId, "11");
    EXPECT_EQ(role.WeaponInfo->ColumnCountPerShotPort, 2);
    EXPECT_FLOAT_EQ(role.WeaponInfo->BulletSpeed, 22.0f);
    ASSERT_EQ(events.Names(), (std::vector<std::string>{"E_EQUIP_PLAYER_PUTON"}));
    EXPECT_EQ(std::any_cast<EQUIP_TYPE>(events.All()[0].data), EQUIP_TYPE::WEAPON);
    EXPECT_EQ(CryptoPrefs::GetString("1_KEY_PLAYERLIST", ""), fmt::format("{};", blasters->Id));
    EXPECT_TRUE(Equip().IsPlayerEquipById(blasters->Id));
    EXPECT_TRUE(Equip().IsPlayerEquipByType(EQUIP_TYPE::WEAPON));
    // The slot can also be asked for by its number; 1 is the weapon slot.
    EXPECT_EQ(Equip().GetPlayerEquip(1), blasters);
}

// The first hat's bonus has to be removed before the second is added: 400 + 15 = 415, where
// leaving it in would give 445. Current hit points move along with the maximum, and defense goes
// from the bare 5 to 8.
TEST_F(WearingEquipment, WearingASecondHatTakesTheFirstOffFirst) {
    PlayerRoleInfo& role = StartGame();
    const ItemPtr cowboy = Equip().AddEquip(311);  // MaxHp 30, Defense 1
    const ItemPtr helmet = Equip().AddEquip(321);  // Defense 3, MaxHp 15
    Equip().PutOnEquip(cowboy->Id);
    EXPECT_EQ(role.RoleAttributes->MaxHp, 430);
    EXPECT_EQ(role.RoleAttributes->Hp, 430);
    // The recorder starts after the first hat is on, so it sees the exchange alone: one event for
    // taking off, then one for putting on.
    EventRecorder events(EquipEvents());

    Equip().PutOnEquip(helmet->Id);

    ASSERT_EQ(events.Names(), (std::vector<std::string>{"E_EQUIP_PLAYER_PUTOFF", "E_EQUIP_PLAYER_PUTON"}));
    EXPECT_EQ(std::any_cast<EQUIP_TYPE>(events.All()[0].data), EQUIP_TYPE::HAT);
    EXPECT_EQ(role.RoleAttributes->MaxHp, 415);
    EXPECT_EQ(role.RoleAttributes->Hp, 415);
    EXPECT_EQ(role.RoleAttributes->Defense, 8);
    EXPECT_EQ(Equip().GetPlayerEquip(EQUIP_TYPE::HAT), helmet);
    EXPECT_FALSE(Equip().IsPlayerEquipById(cowboy->Id));
}

TEST_F(WearingEquipment, TakingTheWeaponOffReturnsToTheOwnWeapon) {
    PlayerRoleInfo& role = StartGame();
    const ItemPtr cannon = Equip().AddEquip(121);
    Equip().PutOnEquip(cannon->Id);
    EXPECT_EQ(role.WeaponInfo->ShotPortCount, 3);
    EventRecorder events(EquipEvents());

    Equip().PutOffEquip(cannon->Id);

    EXPECT_EQ(events.Names(), (std::vector<std::string>{"E_EQUIP_PLAYER_PUTOFF"}));
    EXPECT_EQ(role.RoleAttributes->Attack, 40);
    EXPECT_EQ(Equip().PlayerEquipPropsValue[1], 0);
    // Weapon "1" is the one the role has without equipment. The volley must follow the weapon
    // back, from three shot ports to one.
    EXPECT_EQ(role.WeaponInfo->WeaponId, "1");
    EXPECT_EQ(role.WeaponInfo->ShotPortCount, 1);
    EXPECT_EQ(Equip().GetPlayerEquip(EQUIP_TYPE::WEAPON), nullptr);
    EXPECT_TRUE(Equip().PlayerEquipsDict.Contains(EQUIP_TYPE::WEAPON));  // the slot keeps its key
    EXPECT_EQ(CryptoPrefs::GetString("1_KEY_PLAYERLIST", "x"), "");
}

// The spare hat belongs to the same slot as the worn one. Taking off therefore has to compare the
// item and not just the slot, or the worn hat would lose its place and its bonus. The request ends
// in a warning with no event.
TEST_F(WearingEquipment, TakingOffAnItemThatIsNotWornChangesNothing) {
    PlayerRoleInfo& role = StartGame();
    const ItemPtr worn = Equip().AddEquip(311);
    const ItemPtr spare = Equip().AddEquip(321);
    Equip().PutOnEquip(worn->Id);
    EventRecorder events(EquipEvents());
    LogCapture capture;

    Equip().PutOffEquip(spare->Id);

    EXPECT_TRUE(events.All().empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "is not worn"));
    EXPECT_EQ(Equip().GetPlayerEquip(EQUIP_TYPE::HAT), worn);
    EXPECT_EQ(role.RoleAttributes->MaxHp, 430);
    EXPECT_EQ(role.RoleAttributes->Defense, 6);
}

// ---------------------------------------------------------------- upgrades

using UpgradingEquipment = ModelTest;

// The first upgrade costs 50 gold and raises the item's attack from 8 to 10. The role must gain
// the difference of 2 and go from 48 to 50; adding the new value on top of the old would give 58.
TEST_F(UpgradingEquipment, UpgradingAWornItemCostsGoldAndMovesTheRoleByTheDifference) {
    PlayerRoleInfo& role = StartGame();
    role.AddGold(1000);
    const ItemPtr blasters = Equip().AddEquip(111);
    Equip().PutOnEquip(blasters->Id);
    (void)Analytics::Take();
    EventRecorder events(EquipEvents());

    ASSERT_TRUE(Equip().CanUpgrade(blasters));
    Equip().UpgradeEquip(blasters->Id);

    EXPECT_EQ(blasters->Lv, 2);
    EXPECT_EQ(PropValue(*blasters, 1), 10);
    EXPECT_EQ(role.RoleAttributes->Attack, 50);
    EXPECT_EQ(role.Gold, 950);
    // The gold is paid before the upgrade is announced, so a screen that refreshes on the second
    // event already reads the new balance.
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"OnChangeGold", "E_EQUIP_UPGRADE"}));
    // The payload is the change in gold, not the balance, and is negative for a payment.
    EXPECT_EQ(std::any_cast<int>(events.All()[0].data), -50);
    EXPECT_EQ(std::any_cast<ItemPtr>(events.All()[1].data), blasters);
    // The full save ran: the attributes and the item's level are in the store.
    EXPECT_EQ(CryptoPrefs::GetInt("1Player_Attack", -1), 50);
    EXPECT_EQ(CryptoPrefs::GetString("1_KEY_EQUIPLIST", ""), fmt::format("{},111,2,1;", blasters->Id));
    std::vector<std::string> clicks;
    for (const AnalyticsEvent& click : Analytics::Take()) {
        clicks.push_back(fmt::format("{} {} {}", click.name, click.key, std::any_cast<int>(click.value)));
    }
    // One click is reported per upgrade and it carries the level reached, 2. Clicks from adding
    // and wearing the item were drained before the upgrade.
    EXPECT_EQ(clicks, (std::vector<std::string>{"EquipmentLevel position_x 2"}));
}

// The same upgrade without wearing the item still costs 50 gold and raises its level, but the
// role's attack stays at 40 because the bonus applies to worn items.
TEST_F(UpgradingEquipment, UpgradingAnItemNotWornLeavesTheRoleAlone) {
    PlayerRoleInfo& role = StartGame();
    role.AddGold(1000);
    const ItemPtr blasters = Equip().AddEquip(111);
    Equip().UpgradeEquip(blasters->Id);
    EXPECT_EQ(blasters->Lv, 2);
    EXPECT_EQ(role.RoleAttributes->Attack, 40);
    EXPECT_EQ(role.Gold, 950);
}

// 49 is one below the price of 50. UpgradeEquip makes its own check, so calling it without asking
// CanUpgrade first still changes neither the level nor the gold.
TEST_F(UpgradingEquipment, TooLittleGoldRaisesTheUpgradeErrorAndChangesNothing) {
    PlayerRoleInfo& role = StartGame();
    role.AddGold(49);
    const ItemPtr blasters = Equip().AddEquip(111);
    EventRecorder events(EquipEvents());

    EXPECT_FALSE(Equip().CanUpgrade(blasters));
    Equip().UpgradeEquip(blasters->Id);

    ASSERT_EQ(events.Names(), (std::vector<std::string>{"E_EQUIP_ERROR "}));
    EXPECT_EQ(std::any_cast<std::string>(events.All()[0].data), "E_EQUIP_UPGRADE");
    EXPECT_EQ(blasters->Lv, 1);
    EXPECT_EQ(role.Gold, 49);
}

TEST_F(UpgradingEquipment, AnItemAtItsMaximumLevelStaysThere) {
    PlayerRoleInfo& role = StartGame();
    role.AddGold(100000);
    const ItemPtr blasters = Equip().AddEquip(111);
    // The level is set directly, which costs nothing, and the gold is plentiful, so the maximum
    // level is the one reason left for the refusal.
    blasters->SetLv(10);
    EventRecorder events(EquipEvents());
    LogCapture capture;

    EXPECT_FALSE(Equip().CanUpgrade(blasters));
    Equip().UpgradeEquip(blasters->Id);

    // This refusal is reported in the log and raises no event, unlike too little gold. The message
    // says that the item is already at its highest level.
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "[tq] 已经是最高等级了；cfgId=111;maxlv=10"));
    EXPECT_TRUE(events.All().empty());
    EXPECT_EQ(blasters->Lv, 10);
    EXPECT_EQ(role.Gold, 100000);
}

TEST_F(UpgradingEquipment, AMissingCostRowMeansTheItemCannotBeUpgraded) {
    // The cost table holds a row for level 1 and no other, so the price of going on from level 2
    // is missing.
    UseTables({{"Equipment_EquipUpgradeCost", "ID,index\n1,50\n"}});
    PlayerRoleInfo& role = StartGame();
    role.AddGold(100000);
    const ItemPtr blasters = Equip().AddEquip(111);
    blasters->SetLv(2);
    EventRecorder events(EquipEvents());

    EXPECT_FALSE(Equip().CanUpgrade(blasters));
    // A missing row is reported as a cost of 0. Callers must not take that for a free upgrade;
    // UpgradeEquip refuses it with the same error event as too little gold.
    EXPECT_EQ(Equip().GetUpgradeCostByLv(2), 0);
    Equip().UpgradeEquip(blasters->Id);

    ASSERT_EQ(events.Names(), (std::vector<std::string>{"E_EQUIP_ERROR "}));
    EXPECT_EQ(std::any_cast<std::string>(events.All()[0].data), "E_EQUIP_UPGRADE");
    EXPECT_EQ(blasters->Lv, 2);
    EXPECT_EQ(role.Gold, 100000);
}

// ---------------------------------------------------------------- lists for the screens

using EquipmentLists = ModelTest;

// The first list sorts by quality and then level over all types; the second groups by type first,
// which moves 212 behind the weapons. Item 212 at level 5 precedes 112 at level 3 although it was
// added later, and 111 stays ahead of 121 as they were added.
TEST_F(EquipmentLists, UnwornItemsAreSortedByQualityAndLevelWithTiesInStoreOrder) {
    StartGame();
    Equip().AddEquip(111);
    Equip().AddEquip(114);
    Equip().AddEquip(112)->SetLv(3);
    Equip().AddEquip(212)->SetLv(5);
    Equip().AddEquip(121);
    const ItemPtr worn = Equip().AddEquip(314);
    Equip().PutOnEquip(worn->Id);

    EXPECT_EQ(ConfigIds(Equip().GetAllEquipByQualityLv()), (std::vector<int>{114, 212, 112, 111, 121}));
    EXPECT_EQ(ConfigIds(Equip().GetAllEquipByTypeQuaLv()), (std::vector<int>{114, 112, 111, 121, 212}));
    // Unlike the two sorted lists, the list for one type includes the worn item and keeps the
    // store's order.
    EXPECT_EQ(ConfigIds(Equip().GetEquipByType(EQUIP_TYPE::HAT)), (std::vector<int>{314}));
    EXPECT_EQ(ConfigIds(Equip().GetEquipByType(EQUIP_TYPE::WEAPON)), (std::vector<int>{111, 114, 112, 121}));
}

// The two worn items give 11 attack together, but the comparison uses the item in the same slot:
// 13 - 8 = 5 for a weapon, not 13 - 11 = 2. A property the worn item lacks, or an empty slot,
// counts as 0, so the whole value is the gain.
TEST_F(EquipmentLists, PropertyDifferenceComparesWithTheItemWornInTheSameSlot) {
    StartGame();
    Equip().PutOnEquip(Equip().AddEquip(111)->Id);  // weapon, Attack 8
    Equip().PutOnEquip(Equip().AddEquip(331)->Id);  // hat, Attack 3
    ASSERT_EQ(Equip().PlayerEquipPropsValue[1], 11);

    EXPECT_EQ(Equip().GetPropDiffByid(EQUIP_TYPE::WEAPON, 1, 13), 5);
    EXPECT_EQ(Equip().GetPropDiffByid(EQUIP_TYPE::WEAPON, 1, 6), -2);
    EXPECT_EQ(Equip().GetPropDiffByid(EQUIP_TYPE::WEAPON, 2, 30), 30);  // the worn weapon has no MaxHp
    EXPECT_EQ(Equip().GetPropDiffByid(EQUIP_TYPE::SHOES, 1, 13), 13);   // nothing worn there
}

TEST_F(EquipmentLists, RedDotShowsForNewItemsOrAWornItemThatCanBeUpgraded) {
    PlayerRoleInfo& role = StartGame();
    const ItemPtr item = Equip().AddEquip(111);
    EXPECT_TRUE(Equip().GetMainUIShowNew());
    EventRecorder events(EquipEvents());

    Equip().SetEquipIsNew(item, false);
    // A null item is ignored, so the recorder holds a single event, the one from the call before.
    Equip().SetEquipIsNew(nullptr, true);

    EXPECT_EQ(events.Names(), (std::vector<std::string>{"E_EQUIP_ISNEW"}));
    EXPECT_EQ(CryptoPrefs::GetString("1_KEY_EQUIPLIST", ""), fmt::format("{},111,1,0;", item->Id));
    // The item is now neither new nor worn. Wearing it is not enough to bring the dot back, since
    // there is no gold yet; the 50 gold for its first upgrade does.
    EXPECT_FALSE(Equip().GetMainUIShowNew());
    Equip().PutOnEquip(item->Id);
    EXPECT_FALSE(Equip().GetMainUIShowNew());
    role.AddGold(50);
    EXPECT_TRUE(Equip().GetMainUIShowNew());
}

TEST_F(EquipmentLists, RemovingAnItemAnnouncesAndSavesTheStore) {
    StartGame();
    Equip().AddEquip(7, 111);
    Equip().AddEquip(8, 211);
    EventRecorder events(EquipEvents());

    Equip().RemoveEquip(7);
    // No item has uuid 99, so this call raises nothing and leaves the saved text with item 8 in
    // it.
    Equip().RemoveEquip(99);

    EXPECT_EQ(events.Names(), (std::vector<std::string>{"E_EQUIP_REMOVE"}));
    EXPECT_EQ(CryptoPrefs::GetString("1_KEY_EQUIPLIST", ""), "8,211,1,1;");
    EXPECT_EQ(Equip().GetEquip(8)->ConfigId, 211);
}

// ---------------------------------------------------------------- saving and loading

using EquipmentSaves = ModelTest;

TEST_F(EquipmentSaves, SavedTextsKeepStoreOrderAndTheOrderSlotsWereFirstFilled) {
    StartGame();
    // A uuid may be negative, so the saved text has to carry the sign.
    Equip().AddEquip(-11, 111);
    Equip().SetEquipIsNew(Equip().AddEquip(22, 311), false);
    Equip().AddEquip(33, 211);
    Equip().PutOnEquip(33);
    Equip().PutOnEquip(22);
    Equip().PutOnEquip(-11);
    // Taking the item off leaves its slot in the dictionary with nothing in it. Wearing it again
    // refills the same place, so 33 is still written first; dropping the key would move it behind
    // -11.
    Equip().PutOffEquip(33);
    Equip().PutOnEquip(33);

    EXPECT_EQ(CryptoPrefs::GetString("1_KEY_EQUIPLIST", ""), "-11,111,1,1;22,311,1,0;33,211,1,1;");
    EXPECT_EQ(CryptoPrefs::GetString("1_KEY_PLAYERLIST", ""), "33;22;-11;");
}

// The saved attributes already contain the bonuses of worn items, so loading must not add them a
// second time. Relaunching twice also catches an error that would grow with each load and save.
TEST_F(EquipmentSaves, ARelaunchRestoresGoldItemsAndTheSameAttributes) {
    PlayerRoleInfo& role = StartGame();
    role.AddGold(5000);
    const ItemPtr weapon = Equip().AddEquip(112);
    const ItemPtr hat = Equip().AddEquip(331);
    const ItemPtr spare = Equip().AddEquip(424);
    Equip().PutOnEquip(weapon->Id);
    Equip().PutOnEquip(hat->Id);
    Equip().UpgradeEquip(weapon->Id);
    Equip().UpgradeEquip(weapon->Id);
    Equip().SetEquipIsNew(hat, false);
    const Stats before(*role.RoleAttributes);
    const int gold = role.Gold;
    const std::string store = CryptoPrefs::GetString("1_KEY_EQUIPLIST", "");
    // Guards the test itself: if the items had left attack at the bare 40, equal stats after a
    // relaunch would prove little.
    ASSERT_NE(before.attack, 40);

    for (int launch = 1; launch <= 2; ++launch) {
        SCOPED_TRACE(launch);
        const PlayerRoleInfo& again = Relaunch();
        EXPECT_EQ(again.Gold, gold);
        EXPECT_EQ(Stats(*again.RoleAttributes), before);
        EXPECT_EQ(again.WeaponInfo->WeaponId, "11");
        EXPECT_EQ(again.WeaponInfo->ColumnCountPerShotPort, 2);
        // The start saves what it loaded, so an unchanged text shows that loading and writing are
        // exact opposites, including order, levels and new flags.
        EXPECT_EQ(CryptoPrefs::GetString("1_KEY_EQUIPLIST", ""), store);
        // Items are looked up again by uuid. The pointers from before the relaunch serve for their
        // ids alone, because loading builds new items.
        ASSERT_NE(Equip().GetEquip(weapon->Id), nullptr);
        EXPECT_EQ(Equip().GetEquip(weapon->Id)->Lv, 3);
        EXPECT_FALSE(Equip().GetEquip(hat->Id)->IsNew);
        EXPECT_TRUE(Equip().GetEquip(spare->Id)->IsNew);
        EXPECT_EQ(Equip().GetPlayerEquip(EQUIP_TYPE::WEAPON)->Id, weapon->Id);
        EXPECT_EQ(Equip().GetPlayerEquip(EQUIP_TYPE::HAT)->Id, hat->Id);
        EXPECT_FALSE(Equip().IsPlayerEquipById(spare->Id));
    }
}

TEST_F(EquipmentSaves, LoadingSkipsDamagedGroupsAndGoneItemsAndKeepsTheRest) {
    // One damaged or unusual group per rule: too few values, a word for a number, an unknown
    // configuration, a level above the maximum and a repeated uuid. Sound groups stand between
    // them to show that loading goes on after a fault.
    CryptoPrefs::SetString(
        "1_KEY_EQUIPLIST",
        "11,111,3;garbage;22,abc,1,1;33,9999,1,1;44,311;55,311,99,1;66,211,2,1;66,212,1,0;");
    // Items 11 and 55 exist, 77 is not in the store, x is not a number, and one group has nothing
    // in it.
    CryptoPrefs::SetString("1_KEY_PLAYERLIST", "11;77;x;;55;");
    // The capture has to exist before the start, because that is when the saved texts are read and
    // the faults logged.
    LogCapture capture;

    const PlayerRoleInfo& role = StartGame();

    EXPECT_TRUE(capture.Contains(LogLevel::Error, "group \"garbage\" is malformed"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "group \"22,abc,1,1\" is malformed"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "group \"44,311\" is malformed"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "uuid=33 has no configuration row 9999"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "uuid=66 appears twice"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "EquipManager search equip is not exits! uuid=77"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "saved worn uuid \"x\" is not a number"));
    ASSERT_EQ(Equip().EquipStoreDict.Size(), 3u);
    EXPECT_FALSE(Equip().GetEquip(11)->IsNew);  // three values: not new
    EXPECT_EQ(Equip().GetEquip(11)->Lv, 3);
    EXPECT_EQ(Equip().GetEquip(55)->Lv, 10);  // cut to the maximum level
    EXPECT_TRUE(Equip().GetEquip(55)->IsNew);
    // The first group for uuid 66 wins, so the item keeps configuration 211 and not 212.
    EXPECT_EQ(Equip().GetEquip(66)->ConfigId, 211);
    // Worn: the blasters at level 3 (Attack 8 + 2 × 2) and the cowboy hat at level 10
    // (MaxHp 30 + 10 × 9 × 30 / 100, Defense 1).
    EXPECT_EQ(role.RoleAttributes->Attack, 52);
    // The hat gives 30 + 27 = 57 on top of the bare 400, computed from the capped level 10 and not
    // from the saved 99.
    EXPECT_EQ(role.RoleAttributes->MaxHp, 457);
    EXPECT_EQ(role.RoleAttributes->Defense, 6);
    // The start's full save wrote back what loaded.
    EXPECT_EQ(CryptoPrefs::GetString("1_KEY_EQUIPLIST", ""), "11,111,3,0;55,311,10,1;66,211,2,1;");
    // The worn uuids that could not be resolved are gone from the saved text, so the next launch
    // will not report them again, and the rest keep their order.
    EXPECT_EQ(CryptoPrefs::GetString("1_KEY_PLAYERLIST", ""), "11;55;");
}

}  // namespace
}  // namespace modeltest
