// The authored tables agree with each other: every id one table names has its row in
// the table it points at, list cells are well formed, and the level, equipment and
// reward structure is the one the game is built around. Reads the packed tables of
// this build through the game's reader.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ContentPaths.h"
#include "framework/config/LocalModelManager.h"

namespace {

// Loads the tables on the first call and shares them between the tests. The manager is never
// deleted, so row pointers taken from it stay usable for the whole run. The roots are reset before
// it is constructed, so that it reads this build's content and not a directory set by another
// test.
LocalModelManager& Tables() {
    static LocalModelManager* manager = [] {
        engine::ContentPaths::ResetRoots();
        return new LocalModelManager();
    }();
    return *manager;
}

// Keeps empty parts: "1,,2" gives "1", "" and "2", a trailing separator adds an empty part, and
// empty text gives one empty part, not an empty list. Callers that accept an empty cell have to
// skip such parts; the others rely on them to catch stray separators.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.emplace_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Accepts text that is a whole number from its first character to its last. from_chars stops at
// the first character it cannot use, hence the comparison with the end: "12" and "-3" pass, while
// "", "12x", "+3" and " 3" fail, as does a number too large for int. After "12x" `value` already
// holds 12, so read it only when the result is true.
bool ParseInt(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// Keeps a cell that says 0 apart from one that cannot be parsed, which a plain int result could
// not do.
std::optional<int> ToInt(std::string_view text) {
    int value = 0;
    if (!ParseInt(text, value)) return std::nullopt;
    return value;
}

// strtod reports where it stopped, and the text counts as a number when that is its end: "0.5"
// passes, "0.5s" does not. Empty text needs its own test, because there the stop position equals
// the end as well.
bool IsReal(const std::string& text) {
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size();
}

// "a,b;c,d" as pairs of whole numbers; fails the test on any malformed entry.
std::vector<std::pair<int, int>> IntPairs(const std::string& cell) {
    std::vector<std::pair<int, int>> pairs;
    // An empty cell fails the test too: Split gives one empty entry, which has one value instead
    // of two. A trailing ';' fails for the same reason.
    for (const std::string& entry : Split(cell, ';')) {
        const std::vector<std::string> values = Split(entry, ',');
        int first = 0;
        int second = 0;
        // The size is tested first, so values[1] is not touched when an entry has no comma.
        const bool parsed = values.size() == 2 && ParseInt(values[0], first) && ParseInt(values[1], second);
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // and the loop goes on. Bad entries are left out, and callers see well-formed pairs only.
        EXPECT_TRUE(parsed) << "malformed entry \"" << entry << "\" in \"" << cell << "\"";
        if (parsed) pairs.emplace_back(first, second);
    }
    return pairs;
}

// A weighted list whose ids all satisfy `exists` and whose weights are all above 0.
template <class Exists>
void ExpectWeightedList(const std::string& cell, Exists exists) {
    // Adds the whole cell to each failure message below, since the id alone would not show which
    // list it came from.
    SCOPED_TRACE(cell);
    const auto entries = IntPairs(cell);
    EXPECT_FALSE(entries.empty());
    for (const auto& [id, weight] : entries) {
        EXPECT_TRUE(exists(id)) << "id " << id;
        EXPECT_GT(weight, 0) << "id " << id;
    }
}

// The attribute names a table may refer to. Skills name them in ChangeAttributeName and equipment
// properties in NameId, so a new attribute has to be added here before either table can use it.
const std::set<std::string> kAttributeNames = {"Hp",          "MaxHp",          "Defense",   "Attack",
                                               "AttackSpeed", "AttackDistance", "LifeCount", "CritRate",
                                               "KillRate",    "MoveSpeed"};
// The subset of kAttributeNames whose changes must be whole numbers; a change to one of the other
// attributes may have a fraction. A name added here must be in the full set as well.
const std::set<std::string> kIntegerAttributes = {"Hp", "MaxHp", "Defense", "Attack", "LifeCount"};
// Weapon fields a skill may change, on its owner's weapon or on the enemies' weapons.
// kIntegerVolleyFields is the part of this set that takes whole numbers.
const std::set<std::string> kVolleyFields = {
    "BulletSpeed",    "BulletCountPreColumn", "ShotMutBulletInterval", "ColumnCountPerShotPort",
    "ColumnDistance", "ShotPortCount",        "AnglePerShotPort"};
const std::set<std::string> kIntegerVolleyFields = {"BulletCountPreColumn", "ColumnCountPerShotPort",
                                                    "ShotPortCount"};

// Returns null for an unknown id. This table and the skill table are keyed by text, so callers
// holding a numeric id convert it with std::to_string first.
const LocalModels::Bean::Role_RoleData* Role(std::string_view id) {
    return Tables().GetRole_RoleDataModelInstance().GetElementById(id);
}
const LocalModels::Bean::Skill_SkillData* Skill(std::string_view id) {
    return Tables().GetSkill_SkillDataModelInstance().GetElementById(id);
}
// Passed as the `exists` test to ExpectWeightedList. Unlike roles and skills, equipment
// configurations are looked up by int.
bool IsEquipConfig(int id) {
    return Tables().GetEquipment_EquipConfigModelInstance().GetElementById(id) != nullptr;
}

}  // namespace

// Follows each role to its attribute, weapon and skill rows. Type 1 is the hero, 2 an ordinary
// monster and 3 a boss, and the level and reward tests below depend on the same values.
TEST(ContentRoles, EveryRoleHasItsAttributesWeaponAndSkills) {
    auto& attributes = Tables().GetAttribute_AttributeDataModelInstance();
    auto& weapons = Tables().GetWeapon_WeaponDataModelInstance();
    const auto& roles = Tables().GetRole_RoleDataModelInstance().GetAllElements();
    ASSERT_FALSE(roles.empty());
    for (const auto& role : roles) {
        SCOPED_TRACE("role " + role->ID);
        EXPECT_TRUE(role->Type == 1 || role->Type == 2 || role->Type == 3);
        EXPECT_NE(attributes.GetElementById(role->AttributeId), nullptr);
        EXPECT_NE(weapons.GetElementById(role->WeaponId), nullptr);
        for (const std::string& skillId : Split(role->InitSkillIds, ',')) {
            // A role may start with no skills: its empty cell comes back from Split as one empty
            // part, which is passed over here.
            if (skillId.empty()) continue;
            const auto* skill = Skill(skillId);
            // Fatal, because the next check reads the row through this pointer.
            ASSERT_NE(skill, nullptr) << "skill " << skillId;
            EXPECT_EQ(skill->Type, role->Type) << "a fighter starts with skills of its own kind";
        }
        if (role->Type != 1) {
            EXPECT_TRUE(role->PrefabPath.starts_with("Prefabs/Enemy/")) << role->PrefabPath;
            EXPECT_GT(role->fireDelay, 0.0f);
        }
    }
    const auto* hero = Role("1");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->Type, 1);
}

TEST(ContentRoles, AttributesAreUsableNumbers) {
    for (const auto& row : Tables().GetAttribute_AttributeDataModelInstance().GetAllElements()) {
        SCOPED_TRACE("attributes " + row->ID);
        EXPECT_GT(row->MaxHp, 0) << "the instant-kill test divides by it";
        // A fighter begins at full health, so a change to one column has to be made in the other.
        EXPECT_EQ(row->Hp, row->MaxHp);
        EXPECT_GT(row->Attack, 0);
        EXPECT_GT(row->AttackSpeed, 0.0f);
        EXPECT_GT(row->AttackDistance, 0.0f);
        EXPECT_GT(row->MoveSpeed, 0.0f);
        // The rates are fractions with both ends allowed: a quarter is written 0.25, and 25 would
        // fail.
        EXPECT_GE(row->CritRate, 0.0f);
        EXPECT_LE(row->CritRate, 1.0f);
        EXPECT_GE(row->KillRate, 0.0f);
        EXPECT_LE(row->KillRate, 1.0f);
    }
}

TEST(ContentWeapons, VolleysFireAndBulletsComeFromTheBulletFolder) {
    for (const auto& weapon : Tables().GetWeapon_WeaponDataModelInstance().GetAllElements()) {
        SCOPED_TRACE("weapon " + weapon->ID);
        // In C++ the remainder takes the sign of the left operand, so -3 % 2 is -1. This check
        // therefore rejects zero and negative counts along with even ones.
        EXPECT_EQ(weapon->ShotPortCount % 2, 1) << "an even port count fires nothing";
        EXPECT_TRUE(weapon->BulletPathType == 0 || weapon->BulletPathType == 1);
        EXPECT_GE(weapon->BulletCountPreColumn, 1);
        EXPECT_GE(weapon->ColumnCountPerShotPort, 1);
        EXPECT_GT(weapon->BulletSpeed, 0.0f);
        EXPECT_TRUE(weapon->BulletPath.starts_with("Prefabs/Bullet/")) << weapon->BulletPath;
        EXPECT_FALSE(weapon->WeaponRelativePaths.empty());
        EXPECT_FALSE(weapon->ShotPortRelativePath.empty());
    }
}

TEST(ContentSkills, ChangesNameKnownFieldsWithParsableAmounts) {
    for (const auto& skill : Tables().GetSkill_SkillDataModelInstance().GetAllElements()) {
        SCOPED_TRACE("skill " + skill->ID);
        // Other tables name skills by number, and the lookups here turn that number back into
        // text. A skill whose id is not a number could not be reached that way.
        EXPECT_TRUE(ToInt(skill->ID).has_value());
        EXPECT_TRUE(skill->Type >= 1 && skill->Type <= 3);
        // An empty name means the skill changes no attribute, and its value is then not looked at.
        if (!skill->ChangeAttributeName.empty()) {
            EXPECT_TRUE(kAttributeNames.contains(skill->ChangeAttributeName));
            if (kIntegerAttributes.contains(skill->ChangeAttributeName)) {
                EXPECT_TRUE(ToInt(skill->ChangeAttributeValue).has_value()) << skill->ChangeAttributeValue;
            } else {
                EXPECT_TRUE(IsReal(skill->ChangeAttributeValue)) << skill->ChangeAttributeValue;
            }
        }
        // The owner's weapon change and the enemy weapon change follow the same rules, so both
        // name and value pairs run through one body. Either may be absent, which an empty name
        // marks.
        for (const auto& [name, value] :
             {std::pair{skill->ChangeWeaponAttrName, skill->ChangeWeaponAttrValue},
              std::pair{skill->ChangeEnemyWeaponAttrName, skill->ChangeEnemyWeaponAttrValue}}) {
            if (name.empty()) continue;
            EXPECT_TRUE(kVolleyFields.contains(name)) << name;
            if (kIntegerVolleyFields.contains(name)) {
                EXPECT_TRUE(ToInt(value).has_value()) << value;
                if (name == "ShotPortCount") {
                    // An even change keeps an odd count odd: 1 port plus 2 gives 3. A change of 1
                    // would give 2, an even count, and the weapon would fire nothing.
                    EXPECT_EQ(*ToInt(value) % 2, 0) << "port counts stay odd";
                }
            } else {
                EXPECT_TRUE(IsReal(value)) << value;
            }
        }
        // Skills of types 2 and 3 are exempt from these checks, so a monster skill may lack an
        // icon, name or description and may list behaviours.
        if (skill->Type == 1) {
            EXPECT_FALSE(skill->Icon.empty());
            EXPECT_FALSE(skill->Name.empty());
            EXPECT_FALSE(skill->Desc.empty());
            EXPECT_GE(skill->ChooseMaxNUm, 1);
            EXPECT_TRUE(skill->SkillBehaviorIds.empty()) << "the hero runs no monster behaviours";
        }
    }
}

TEST(ContentSkills, HeroRollAndShieldSkillsExist) {
    // The roll fills short reels with the ids 1 to 9; 12 is the shield.
    for (const char* id : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "12"}) {
        SCOPED_TRACE(id);
        const auto* skill = Skill(id);
        // Ends the test at the first missing id. Since "12" is in the list, the lookup after the
        // loop can use its row without a null check.
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->Type, 1);
    }
    EXPECT_EQ(Skill("12")->ChangeAttributeName, "Defense");
}

TEST(ContentSkills, EveryBehaviourIdHasItsRowAndEveryRowActs) {
    auto& behaviours = Tables().GetSkillBehavior_SkillBehaviorDataModelInstance();
    for (const auto& skill : Tables().GetSkill_SkillDataModelInstance().GetAllElements()) {
        for (const std::string& id : Split(skill->SkillBehaviorIds, ',')) {
            // A skill without behaviours has an empty cell, which Split turns into one empty part.
            if (id.empty()) continue;
            EXPECT_NE(behaviours.GetElementById(id), nullptr) << "skill " << skill->ID << " behaviour " << id;
        }
    }
    for (const auto& row : behaviours.GetAllElements()) {
        SCOPED_TRACE("behaviour " + row->ID);
        const bool acts = !row->ActionConditonName.empty();
        // A dash needs both a time and a distance: a row with MoveTime 2 and MoveDistance 0 does
        // not move, and has to act or hide instead.
        const bool dashes = row->MoveTime > 0 && row->MoveDistance > 0;
        const bool hides = row->StealthType == 1;
        EXPECT_TRUE(acts || dashes || hides) << "a behaviour that does nothing never completes";
        // These columns matter to a row that performs an action, so one that just dashes or hides
        // may leave them empty or zero.
        if (acts) {
            EXPECT_FALSE(row->ActionName.empty()) << "the action is timed by its clip";
            EXPECT_GT(row->AttackRange, 0.0f);
            EXPECT_GT(row->harm, 0.0f);
        }
        if (hides) {
            EXPECT_GT(row->StealthAppearDistance, 0.0f) << "a hidden monster must come back";
        }
        EXPECT_TRUE(row->MoveType == 0 || row->MoveType == 1);
    }
}

TEST(ContentLevels, FortyLevelsInEightChaptersOverThreeThemes) {
    const auto& rows = Tables().GetZ_Map_mapDataModelInstance().GetAllElements();
    ASSERT_EQ(rows.size(), 40u);
    // Indexed by chapter counted from 0: theme 1 has the first two chapters, themes 2 and 3 have
    // three each.
    const int expectedTheme[8] = {1, 1, 2, 2, 2, 3, 3, 3};
    std::map<int, std::pair<std::string, int>> themeHeads;
    std::set<int> bosses;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = *rows[i];
        SCOPED_TRACE("level " + std::to_string(row.ID));
        // The expected values come from the row's position, so the order of the table is checked
        // as well. Row i = 7 is in chapter 1 and must have ID 8, theme 1, LevelNum 3 and LevelType
        // "1"; row i = 9 closes that chapter with LevelNum 5 and LevelType "2".
        const int chapter = static_cast<int>(i) / 5;
        EXPECT_EQ(row.ID, static_cast<int>(i) + 1);
        EXPECT_EQ(row.ThemeId, expectedTheme[chapter]);
        EXPECT_EQ(row.LevelNum, static_cast<int>(i) % 5 + 1);
        EXPECT_EQ(row.LevelType, row.LevelNum == 5 ? "2" : "1")
            << "only a chapter's last level brings its boss";
        // Counts the themes before this one, so it is 0 throughout the first theme.
        EXPECT_EQ(row.PreThemeNum, row.ThemeId - 1);
        // try_emplace stores the name from a theme's first row and leaves it alone afterwards, so
        // each later row of the theme is compared with that first one.
        const auto [head, inserted] = themeHeads.try_emplace(row.ThemeId, row.ThemeName, row.PreThemeNum);
        if (!inserted) {
            EXPECT_EQ(head->second.first, row.ThemeName);
        }
        const auto* boss = Role(std::to_string(row.BossId));
        ASSERT_NE(boss, nullptr) << "boss " << row.BossId;
        EXPECT_EQ(boss->Type, 3);
        // The boss is recorded at the first level of a chapter, where a repeat means that two
        // chapters share one. Further levels must carry the same BossId as the row before them,
        // which spreads the choice over the whole chapter.
        if (row.LevelNum == 1) {
            EXPECT_TRUE(bosses.insert(row.BossId).second) << "one chapter per boss";
        }
        if (row.LevelNum > 1) {
            EXPECT_EQ(row.BossId, rows[i - 1]->BossId);
        }
    }
    EXPECT_EQ(bosses.size(), 8u);
}

TEST(ContentLevels, MonstersChunksAndWavesAreWellFormed) {
    const auto& rows = Tables().GetZ_Map_mapDataModelInstance().GetAllElements();
    // Starting at 0 lets the first level pass the comparison with its predecessor. From there on a
    // ratio may stay equal or rise, within 1.0 to 4.0, so raising one level's ratio can force
    // changes in the levels after it.
    float previousRatio = 0.0f;
    for (const auto& row : rows) {
        SCOPED_TRACE("level " + std::to_string(row->ID));
        int total = 0;
        // Each pair is a role id and a head count: "2,5;3,1" asks for five of role 2 and one of
        // role 3, a total of 6.
        for (const auto& [roleId, count] : IntPairs(row->Monster)) {
            const auto* role = Role(std::to_string(roleId));
            ASSERT_NE(role, nullptr) << "monster " << roleId;
            EXPECT_EQ(role->Type, 2) << "bosses come from BossId, not from the monster list";
            EXPECT_GT(count, 0);
            total += count;
        }
        EXPECT_GE(total, 1);
        const std::vector<std::string> chunks = Split(row->LevelPrefabId, ',');
        EXPECT_GE(chunks.size(), 2u) << "ordinary chunks and an end chunk";
        for (const std::string& chunk : chunks) EXPECT_TRUE(ToInt(chunk).has_value()) << chunk;
        EXPECT_GE(row->EnemyMinNum, 0);
        // Together with the line above this gives 0 <= minimum <= maximum; equal bounds are
        // allowed.
        EXPECT_LE(row->EnemyMinNum, row->EnemyMaxNum);
        EXPECT_GE(row->EnemyAppearInterval, 1);
        EXPECT_GT(row->DropWalletNum, 0);
        EXPECT_GE(row->DropBloodNum, 1);
        EXPECT_GE(row->MonsterBloodRatio, 1.0f);
        EXPECT_LE(row->MonsterBloodRatio, 4.0f);
        EXPECT_GE(row->MonsterBloodRatio, previousRatio) << "levels grow harder";
        previousRatio = row->MonsterBloodRatio;
    }
}

TEST(ContentLevels, EachThemeNamesItsOwnChunksAndNightChaptersTheNightOnes) {
    for (const auto& row : Tables().GetZ_Map_mapDataModelInstance().GetAllElements()) {
        SCOPED_TRACE("level " + std::to_string(row->ID));
        // The night chapters are the second, fifth and eighth, one in each theme.
        const bool night = (row->ID >= 6 && row->ID <= 10) || (row->ID >= 21 && row->ID <= 25) ||
                           (row->ID >= 36 && row->ID <= 40);
        std::string expected;
        for (int n = 1; n <= 5; ++n) {
            if (!expected.empty()) expected += ",";
            // A chunk id is the theme times 100, plus 10 at night, plus a number from 1 to 5.
            // Level 6 is theme 1 at night and expects "111,112,113,114,115"; level 11 is theme 2
            // by day and expects "201,202,203,204,205".
            expected += std::to_string(row->ThemeId * 100 + (night ? 10 : 0) + n);
        }
        // Compared as whole text, so the order of the chunks matters and a space after a comma
        // fails.
        EXPECT_EQ(row->LevelPrefabId, expected);
    }
}

TEST(ContentLevels, SkillRollOffersThreeGroupsOfHeroSkills) {
    for (const auto& row : Tables().GetZ_Map_mapDataModelInstance().GetAllElements()) {
        SCOPED_TRACE("level " + std::to_string(row->ID));
        // The cell nests three separators: '|' between groups, ';' between entries, ',' between a
        // skill id and its weight.
        const std::vector<std::string> groups = Split(row->ChooseSkill, '|');
        EXPECT_EQ(groups.size(), 3u);
        for (const std::string& group : groups) {
            // The id must exist and also be a type 1 skill, so a monster's or boss's skill in the
            // roll fails even though it has a row.
            ExpectWeightedList(group, [](int id) {
                const auto* skill = Skill(std::to_string(id));
                return skill != nullptr && skill->Type == 1;
            });
            EXPECT_GE(IntPairs(group).size(), 4u)
                << "a group still offers three ids after the roll's removals";
        }
    }
}

TEST(ContentEquipment, TwelveBasesThreePerSlotWithTheirWeapons) {
    auto& weapons = Tables().GetWeapon_WeaponDataModelInstance();
    std::map<int, int> perSlot;
    const auto& bases = Tables().GetEquipment_EquipBasicModelInstance().GetAllElements();
    EXPECT_EQ(bases.size(), 12u);
    for (const auto& base : bases) {
        SCOPED_TRACE("base " + std::to_string(base->ID));
        ASSERT_TRUE(base->typeID >= 1 && base->typeID <= 4);
        ++perSlot[base->typeID];
        // Type 1 is the weapon slot. A base there must point at a weapon row, and bases of the
        // other slots must leave the column empty.
        if (base->typeID == 1) {
            EXPECT_NE(weapons.GetElementById(base->WeaponId), nullptr);
        } else {
            EXPECT_TRUE(base->WeaponId.empty());
        }
        // One model name per hand, split at ';', and two are allowed for weapons alone. Split
        // returns one part even for an empty name, so emptiness is tested separately on the next
        // line.
        const size_t hands = Split(base->modelName, ';').size();
        EXPECT_TRUE(!base->modelName.empty() && (hands == 1 || (hands == 2 && base->typeID == 1)));
        EXPECT_FALSE(base->PrefablName.empty());
        EXPECT_FALSE(base->icon.empty());
        EXPECT_FALSE(base->name.empty());
    }
    // Comparing the whole map catches a slot with too few bases as well as one with too many.
    EXPECT_EQ(perSlot, (std::map<int, int>{{1, 3}, {2, 3}, {3, 3}, {4, 3}}));
}

TEST(ContentEquipment, FortyEightConfigurationsInFourQualities) {
    auto& bases = Tables().GetEquipment_EquipBasicModelInstance();
    auto& names = Tables().GetAttribute_AttributeNameModelInstance();
    // Indexed by quality, which runs from 1 to 4; the leading 0 fills the unused place. The ASSERT
    // on quality below has to stay ahead of the lookup to keep the index in range.
    const int maxLevelByQuality[5] = {0, 10, 20, 30, 40};
    std::set<std::pair<int, int>> baseAndQuality;
    int highestLevel = 0;
    const auto& configs = Tables().GetEquipment_EquipConfigModelInstance().GetAllElements();
    EXPECT_EQ(configs.size(), 48u);
    for (const auto& config : configs) {
        SCOPED_TRACE("config " + std::to_string(config->ID));
        EXPECT_NE(bases.GetElementById(config->basicID), nullptr);
        ASSERT_TRUE(config->quality >= 1 && config->quality <= 4);
        // With 12 bases, 4 qualities and 48 rows, having no repeated pair means that each base
        // comes in each quality.
        EXPECT_TRUE(baseAndQuality.emplace(config->basicID, config->quality).second);
        EXPECT_EQ(config->maxLv, maxLevelByQuality[config->quality]);
        highestLevel = std::max(highestLevel, config->maxLv);
        std::set<int> initial;
        for (const auto& [propertyId, value] : IntPairs(config->initProps)) {
            EXPECT_NE(names.GetElementById(std::to_string(propertyId)), nullptr) << "property " << propertyId;
            EXPECT_GT(value, 0);
            initial.insert(propertyId);
        }
        EXPECT_FALSE(initial.empty());
        // Growth is limited to properties the item starts with, collected in `initial` just above.
        // The reverse is not required: a starting property may have no growth. An empty upgrade
        // cell fails in IntPairs.
        for (const auto& [propertyId, step] : IntPairs(config->upgradeProps)) {
            EXPECT_TRUE(initial.contains(propertyId))
                << "growth of a property the item lacks: " << propertyId;
            EXPECT_GT(step, 0) << "an upgrade always gains something";
        }
    }
    auto& costs = Tables().GetEquipment_EquipUpgradeCostModelInstance();
    // Each level from 1 up to the highest maxLv found above needs its own cost row, so raising a
    // maximum also means adding rows to the cost table.
    for (int level = 1; level <= highestLevel; ++level) {
        const auto* cost = costs.GetElementById(level);
        ASSERT_NE(cost, nullptr) << "level " << level;
        EXPECT_GT(cost->index, 0);
    }
}

TEST(ContentEquipment, PropertyNamesAreAttributesAddedWhileWorn) {
    for (const auto& row : Tables().GetAttribute_AttributeNameModelInstance().GetAllElements()) {
        SCOPED_TRACE("property " + row->ID);
        // Equipment properties and skill changes share one set of attribute names, so a property
        // cannot introduce a name that skills do not know.
        EXPECT_TRUE(kAttributeNames.contains(row->NameId));
        EXPECT_EQ(row->Type, 1);
    }
}

TEST(ContentRewards, EveryBossHasOneRewardOfRealItems) {
    auto& bossDrops = Tables().GetDrop_DropBossModelInstance();
    std::set<int> bosses;
    for (const auto& role : Tables().GetRole_RoleDataModelInstance().GetAllElements()) {
        // The boss list comes from the role table, not from the levels, so a new type 3 role needs
        // a drop row even before a level uses it.
        if (role->Type == 3) bosses.insert(*ToInt(role->ID));
    }
    // Equal sizes, together with a row found for each boss below, leave no room for a drop row
    // that belongs to no boss.
    EXPECT_EQ(bossDrops.GetAllElements().size(), bosses.size());
    for (int boss : bosses) {
        SCOPED_TRACE("boss " + std::to_string(boss));
        const auto* drop = bossDrops.GetElementById(boss);
        ASSERT_NE(drop, nullptr);
        EXPECT_GT(drop->Gold, 0);
        ExpectWeightedList(drop->EquipList, IsEquipConfig);
    }
}

TEST(ContentRewards, PacedDropRulesRunFromOneWithoutGaps) {
    const auto& rules = Tables().GetDrop_DropEquipmentModelInstance().GetAllElements();
    ASSERT_FALSE(rules.empty());
    for (size_t i = 0; i < rules.size(); ++i) {
        SCOPED_TRACE("rule " + std::to_string(rules[i]->ID));
        // Ids follow the row order from 1, so a removed or swapped rule fails here and the rows
        // after it have to be renumbered.
        EXPECT_EQ(rules[i]->ID, static_cast<int>(i) + 1);
        EXPECT_GE(rules[i]->intervalInning, 0);
        // Matches LevelNum in the level table, which restarts at 1 in each chapter, and not the
        // level's overall ID.
        EXPECT_TRUE(rules[i]->dropLv >= 1 && rules[i]->dropLv <= 5) << "a level number of a chapter";
        ExpectWeightedList(rules[i]->equipList, IsEquipConfig);
    }
}

TEST(ContentRewards, TwoShopBoxesOfRealItems) {
    std::set<int> boxes;
    for (const auto& row : Tables().GetShoppingMall_BoxDataModelInstance().GetAllElements()) {
        SCOPED_TRACE("box row " + std::to_string(row->ID));
        // Several rows may belong to one box, so the distinct BoxId values are collected. Both
        // boxes must have at least one row, and a third box fails the comparison.
        boxes.insert(row->BoxId);
        ExpectWeightedList(row->EquipIdAndWeight, IsEquipConfig);
    }
    EXPECT_EQ(boxes, (std::set<int>{1, 2}));
}

TEST(ContentRewards, ResultRewardsRunFromOneAndNameGoldOrItems) {
    const auto& rewards = Tables().GetResult_Reward_DataModelInstance().GetAllElements();
    ASSERT_FALSE(rewards.empty());
    for (size_t i = 0; i < rewards.size(); ++i) {
        SCOPED_TRACE("reward " + std::to_string(rewards[i]->ID));
        EXPECT_EQ(rewards[i]->ID, static_cast<int>(i) + 1);
        ASSERT_TRUE(rewards[i]->RewardType == 1 || rewards[i]->RewardType == 2);
        // RewardType decides how the shared column is read: for type 1 NumOrEquipId is an amount
        // of gold, for type 2 the id of an equipment configuration. The ASSERT above makes sure
        // that the else branch means type 2.
        if (rewards[i]->RewardType == 1) {
            EXPECT_GT(rewards[i]->NumOrEquipId, 0);
        } else {
            EXPECT_TRUE(IsEquipConfig(rewards[i]->NumOrEquipId));
        }
    }
}

TEST(ContentLanguage, LoginTitleHasEveryLanguage) {
    const auto* row = Tables().GetZ_Language_ComparisonTableModelInstance().GetElementById(1);
    ASSERT_NE(row, nullptr);
    // The title is expected to be the same in each column, so an empty or translated cell fails. A
    // new language column has to be added to this list by hand to be covered.
    for (const std::string* text :
         {&row->english, &row->chinese, &row->italian, &row->spanish, &row->turkish, &row->arabic,
          &row->india, &row->portuguese, &row->traditionalchinese, &row->german, &row->french, &row->korean,
          &row->japanese, &row->russian}) {
        EXPECT_EQ(*text, "Volley Knight");
    }
}
