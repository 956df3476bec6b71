// The content checker's monster rules: stealth rows without a way back, and templates that
// lack a part a monster or boss needs.
#include <gtest/gtest.h>

#include "combat/MonsterContentCheck.h"
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/Resources.h"
#include "tests/combat/MonsterFixture.h"

namespace monstertest {
namespace {

using Behaviour = LocalModels::Bean::SkillBehavior_SkillBehaviorData;
using Role = LocalModels::Bean::Role_RoleData;

// Hands the checker rows built by hand and judges it by the strings it returns, where an empty
// list is a pass. The first test edits one row in place, so each verdict follows from the fields
// just changed: stealth type 1 with distance 0 warns once, distance 4 clears it, and type 0 is
// quiet even at distance 0. The second sets a template that passes against one that lacks several
// parts.
TEST(MonsterContentRules, WarnsOfAStealthRowWithoutAReappearDistance) {
    Behaviour row;
    row.ID = "9";
    row.StealthType = 1;
    row.StealthAppearDistance = 0.0f;
    const auto warnings = MonsterContentCheck::BehaviourRowWarnings(row);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("row 9"), std::string::npos);
    row.StealthAppearDistance = 4.0f;
    EXPECT_TRUE(MonsterContentCheck::BehaviourRowWarnings(row).empty());
    row.StealthType = 0;
    row.StealthAppearDistance = 0.0f;
    EXPECT_TRUE(MonsterContentCheck::BehaviourRowWarnings(row).empty());
}

TEST_F(MonsterWorld, EveryMonsterTemplatePassesAndAPlainObjectFails) {
    Role walker;
    walker.ID = "101";
    walker.Type = 2;
    walker.PrefabPath = "Prefabs/Enemy/Walker";
    EXPECT_TRUE(
        MonsterContentCheck::TemplateProblems(walker, engine::Resources::LoadTemplate(walker.PrefabPath))
            .empty());

    Role boss = walker;
    boss.Type = 3;
    boss.PrefabPath = "Prefabs/Obstacle/Barrel";
    const auto problems =
        MonsterContentCheck::TemplateProblems(boss, engine::Resources::LoadTemplate(boss.PrefabPath));
    // Joined into one text, so the search below depends neither on the order of the problems nor
    // on which message names a part.
    const std::string all = fmt::format("{}", fmt::join(problems, "\n"));
    for (const char* missing :
         {"OrdinaryMonster", "behaviour tree", "sprite", "point_Attacked", "Gun/Muzzle", "boss entrance"})
        EXPECT_NE(all.find(missing), std::string::npos) << missing;
    EXPECT_EQ(all.find("collider"), std::string::npos);  // the barrel has one
    // Without a template there is one problem to report, not one for each part.
    EXPECT_EQ(MonsterContentCheck::TemplateProblems(boss, nullptr).size(), 1u);
}

}  // namespace
}  // namespace monstertest
