// Table-driven skills on roles and weapons, and the monsters' skill behaviours: the
// wind-up timeline, the strike, the dashes, hiding and reappearing, the markers, and the
// faults the behaviour rows can carry.
#include <gtest/gtest.h>

#include <memory>

#include "combat/EnemySkillInfo.h"
#include "combat/SkillBehavior.h"
#include "combat/SkillInfo.h"
#include "engine/bt/BehaviourTreeComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/combat/MonsterFixture.h"

namespace monstertest {
namespace {

using engine::Vector3;
using Row = LocalModels::Bean::SkillBehavior_SkillBehaviorData;

// These tests run skills in a small combat world and read what they leave behind: monster
// position, hero Hp, the animator's "skill" integer, marker objects and log lines. The first three
// drive SkillInfo directly against role and weapon numbers; most of the rest pair a Dasher with a
// Behaviour that plays a hand-written row. Apply starts a behaviour, Seconds lets game time pass,
// and the checks then sample its timeline. A finished behaviour raises the shared completions
// counter through its callback, so that count tells finishing apart from never having run.
class Skills : public MonsterWorld {
protected:
    // A dasher (its controller has the 0.4-second "skill_dash" clip) standing `ahead`
    // units in front of the hero, its own tree off, so only the behaviour moves it.
    OrdinaryMonster* Dasher(float ahead = 6.0f) {
        OrdinaryMonster* monster = Spawn("104", kHeroAt + Vector3{0, 0, ahead});
        // With the tree left on, the monster could walk or start skills of its own, and the
        // measured distances would no longer belong to the behaviour under test.
        monster->GetComponent<engine::BehaviourTreeComponent>()->SetEnabled(false);
        return monster;
    }
    // A behaviour of the dasher playing the hand-written row instead of its table row.
    std::unique_ptr<SkillBehavior> Behaviour(OrdinaryMonster* monster, const Row& row) {
        // The constructor looks up its id in the table and logs when no row exists, so a real id
        // is passed here and the row is swapped in afterwards, before Apply.
        auto behaviour =
            std::make_unique<SkillBehavior>("101", monster, hero.Get(), [this] { ++completions; });
        // Only the address is kept, so the row must outlive the behaviour. The tests declare the
        // row first, which makes it the last of the two to be destroyed.
        behaviour->_element = &row;
        return behaviour;
    }
    // Builds a row that winds up for duration seconds, plays the action and strikes. Distance is
    // how far in front of the monster the strike sphere sits, range is the sphere's radius, and
    // harm multiplies the monster's Attack. The condition value 10 is the V of the timeline, so
    // the animator steps through 10, 11, 12 and 13.
    static Row WindUp(float duration, const char* action, float distance = 1.0f, float range = 1.5f,
                      float harm = 1.0f) {
        Row row;
        row.ID = "test";
        row.Duration = duration;
        row.ActionName = action;
        row.ActionConditonName = "skill";
        row.ActionConditonValue = 10;
        row.AttackDistance = distance;
        row.AttackRange = range;
        row.harm = harm;
        row.RangeType = 0;
        return row;
    }
    // Builds a row that only dashes, with no wind-up or action filled in. Move type 0 fixes the
    // direction at the start and 1 keeps turning toward the target.
    static Row Dash(int moveType, float distance, float time) {
        Row row;
        row.ID = "dash";
        row.MoveType = moveType;
        row.MoveDistance = distance;
        row.MoveTime = time;
        row.RangeType = 0;
        return row;
    }
    static int SkillValue(OrdinaryMonster* monster) { return monster->animator()->GetInteger("skill"); }
    int completions = 0;
};

// The text is added to the field, not stored over it: 0.1 plus "0.05" gives 0.15, and "2" then
// gives 2.15. Text that does not parse leaves the old value in place.
TEST_F(Skills, WeaponChangesAddTheParsedAmountOrLogAndChangeNothing) {
    SkillInfo skill("", hero->RoleInfo);
    WeaponInfo& weapon = *hero->RoleInfo->WeaponInfo;
    weapon.ShotMutBulletInterval = 0.1f;
    skill.ApplyWeaponAttribute(&weapon, "ShotMutBulletInterval", "0.05");
    EXPECT_NEAR(weapon.ShotMutBulletInterval, 0.15f, 1e-6f);
    skill.ApplyWeaponAttribute(&weapon, "ShotMutBulletInterval", "2");
    EXPECT_NEAR(weapon.ShotMutBulletInterval, 2.15f, 1e-6f);
    engine::LogCapture log;
    skill.ApplyWeaponAttribute(&weapon, "ShotMutBulletInterval", "x");
    EXPECT_NEAR(weapon.ShotMutBulletInterval, 2.15f, 1e-6f);
    EXPECT_TRUE(log.Contains("改变的武器属性值填写格式错误"));
    skill.ApplyWeaponAttribute(&weapon, "NoSuchField", "3");  // silently nothing
    // The port count is a whole number, so "1.5" is refused outright and not cut down to 1 and
    // added, which would have given 2.
    skill.ApplyWeaponAttribute(&weapon, "ShotPortCount", "1.5");
    EXPECT_EQ(weapon.ShotPortCount, 1);
    // One error comes from "x" and one from "1.5", which leaves none for the unknown field name.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

// The skill changes the weapons in the list it is handed. The late monster spawns after Apply and
// is not in that list, so it keeps the full bullet speed while the early one loses 1.5.
TEST_F(Skills, AHeroSkillOnTheOpposingWeaponsChangesOnlyTheMonstersAliveThen) {
    OrdinaryMonster* early = Spawn("101", Vector3{0, 0, 0});
    auto alive = std::make_shared<WeaponInfoList>();
    alive->push_back(early->RoleInfo->WeaponInfo);
    const float speed = early->RoleInfo->WeaponInfo->BulletSpeed;
    SkillInfo slowShots("16", hero->RoleInfo);
    ASSERT_TRUE(slowShots.IsChangeEnemyWeaponAttr());
    slowShots.Apply(hero->RoleInfo->RoleAttributes.get(), hero->RoleInfo->WeaponInfo.get(), alive.get(),
                    false);
    OrdinaryMonster* late = Spawn("101", Vector3{2, 0, 0});
    EXPECT_FLOAT_EQ(early->RoleInfo->WeaponInfo->BulletSpeed, speed - 1.5f);
    EXPECT_FLOAT_EQ(late->RoleInfo->WeaponInfo->BulletSpeed, speed);
}

TEST_F(Skills, EveryApplicationAddsTheChangesAgain) {
    SkillInfo powerUp("5", hero->RoleInfo);
    const int32_t attack = hero->RoleInfo->RoleAttributes->Attack;
    // Both weapon arguments are null here, which this role skill accepts. Each pass adds 10
    // Attack, so two passes give 20; a caller that must not stack the bonus has to apply it once.
    for (int i = 0; i < 2; ++i) powerUp.Apply(hero->RoleInfo->RoleAttributes.get(), nullptr, nullptr, true);
    EXPECT_EQ(hero->RoleInfo->RoleAttributes->Attack, attack + 20);
}

// With a 1 s wind-up the value is 10 at 0.3 s and 11 by 0.7 s. The 0.4 s clip then covers 1.0 to
// 1.4 s with 12, and 13 marks the end. The samples sit well away from the changes, so a frame more
// or less does not matter.
TEST_F(Skills, TheWindUpParameterRunsVThenVPlusOneTwoAndThree) {
    OrdinaryMonster* monster = Dasher(20.0f);  // far away: the strike finds nobody
    const Row row = WindUp(1.0f, "skill_dash");
    auto behaviour = Behaviour(monster, row);
    behaviour->Apply();
    Seconds(0.3f);
    EXPECT_EQ(SkillValue(monster), 10);
    Seconds(0.4f);  // 0.7 s
    EXPECT_EQ(SkillValue(monster), 11);
    Seconds(0.5f);  // 1.2 s: the 0.4 s action plays
    EXPECT_EQ(SkillValue(monster), 12);
    EXPECT_EQ(completions, 0);
    Seconds(0.4f);  // 1.6 s
    EXPECT_EQ(SkillValue(monster), 13);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(behaviour->IsComplete());
}

// The sphere sits 1 unit ahead of the monster with radius 1.5. From 6 units away the hero is 5
// from its centre and is missed; moved to 2 units away, he is 1 from it and is hit. The strike
// therefore keeps testing while the action plays, from 0.2 to 0.6 s.
TEST_F(Skills, TheStrikeHitsOnceWithinItsRangeEvenWhenTheHeroWalksInLate) {
    OrdinaryMonster* monster = Dasher(6.0f);
    const int32_t before = hero->RoleInfo->RoleAttributes->Hp;
    const Row row = WindUp(0.2f, "skill_dash", 1.0f, 1.5f, 2.0f);
    auto behaviour = Behaviour(monster, row);
    behaviour->Apply();
    Seconds(0.35f);  // the action has started; the hero is 5 from the sphere
    EXPECT_EQ(hero->RoleInfo->RoleAttributes->Hp, before);
    hero->GetTransform()->SetPosition(monster->GetTransform()->GetPosition() + Vector3{0, 0, -2});
    Seconds(0.1f);
    const int32_t attack = monster->RoleInfo->RoleAttributes->Attack;
    // Harm 2 multiplies the Attack before the Defense is taken off, not the difference after it.
    const int32_t expected = before - (2 * attack - hero->RoleInfo->RoleAttributes->Defense);
    EXPECT_EQ(hero->RoleInfo->RoleAttributes->Hp, expected);
    hero->GetTransform()->SetPosition(kHeroAt);
    Seconds(0.05f);
    // The hero re-enters at about 0.5 s, while the action is still playing, so an unchanged Hp
    // shows that the hit was used up and not that the time had run out.
    hero->GetTransform()->SetPosition(monster->GetTransform()->GetPosition() + Vector3{0, 0, -2});
    Seconds(0.3f);
    EXPECT_EQ(hero->RoleInfo->RoleAttributes->Hp, expected);  // one hit per behaviour
}

// 10 Attack times 1.5 is 15, below the Defense of 20. The result of -5 must be held at zero, or
// the hit would heal the hero by 5.
TEST_F(Skills, AStrikeBelowTheDefenceDoesNothingButStillShowsItsNumber) {
    OrdinaryMonster* monster = Dasher(2.0f);
    monster->RoleInfo->RoleAttributes->Attack = 10;
    hero->RoleInfo->RoleAttributes->Defense = 20;
    const int32_t before = hero->RoleInfo->RoleAttributes->Hp;
    const Row row = WindUp(0.1f, "skill_dash", 1.0f, 1.5f, 1.5f);
    auto behaviour = Behaviour(monster, row);
    behaviour->Apply();
    Seconds(0.3f);
    EXPECT_EQ(hero->RoleInfo->RoleAttributes->Hp, before);
    ASSERT_FALSE(numbers.empty());
    EXPECT_EQ(numbers.back().name, "UI_Damage_Player");
    EXPECT_EQ(numbers.back().text, "0");
}

// At Apply the hero stands straight down -z, and that line is kept. His 4-unit sidestep afterwards
// must not show in x, and the dash still covers its 6 units.
TEST_F(Skills, ADashToTheTargetsOldSpotRunsItsDistanceAlongTheFixedLine) {
    OrdinaryMonster* monster = Dasher(10.0f);
    const Vector3 start = monster->GetTransform()->GetPosition();
    const Row row = Dash(0, 6.0f, 0.5f);
    auto behaviour = Behaviour(monster, row);
    behaviour->Apply();
    hero->GetTransform()->SetPosition(kHeroAt + Vector3{4, 0, 0});  // the hero steps aside at once
    Seconds(0.8f);
    const Vector3 moved = monster->GetTransform()->GetPosition() - start;
    EXPECT_NEAR(moved.z, -6.0f, 0.3f);
    EXPECT_NEAR(moved.x, 0.0f, 0.05f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Skills, AFollowingDashBendsTowardTheTarget) {
    OrdinaryMonster* monster = Dasher(10.0f);
    const Vector3 start = monster->GetTransform()->GetPosition();
    const Row row = Dash(1, 6.0f, 0.5f);
    auto behaviour = Behaviour(monster, row);
    behaviour->Apply();
    hero->GetTransform()->SetPosition(kHeroAt + Vector3{4, 0, 0});
    Seconds(0.8f);
    const Vector3 moved = monster->GetTransform()->GetPosition() - start;
    EXPECT_GT(moved.x, 1.0f);
    // This measures the straight line from start to end. The path is slightly bent, so it runs a
    // little longer than that, and the tolerance covers the difference.
    EXPECT_NEAR(std::sqrt(moved.x * moved.x + moved.z * moved.z), 6.0f, 0.3f);
}

// The monster starts 8 units from the hero, vanishes for the wind-up and must come back active, 5
// units from him and on screen.
TEST_F(Skills, HidingAndReappearingMoveTheMonsterAtOnceOntoTheScreenNearTheHero) {
    OrdinaryMonster* monster = Dasher(8.0f);
    Row row;
    row.ID = "blink";
    row.Duration = 0.2f;
    row.StealthType = 1;
    row.StealthAppearDistance = 5.0f;
    row.RangeType = -1;
    auto behaviour = Behaviour(monster, row);
    behaviour->Apply();
    Seconds(0.4f);
    EXPECT_TRUE(monster->GetGameObject()->IsActiveSelf());
    EXPECT_NEAR(HeroDistance(*monster), 5.0f, 0.05f);
    EXPECT_TRUE(CombatHooks::Current().IsOnScreen(monster->GetTransform()->GetPosition()));
    EXPECT_EQ(completions, 1);
}

// A reappear distance of zero switches the stealth off when the behaviour starts, so the monster
// is not hidden at all.
TEST_F(Skills, StealthWithoutAReappearDistanceIsNoStealth) {
    OrdinaryMonster* monster = Dasher(8.0f);
    Row row;
    row.ID = "lost";
    row.Duration = 0.1f;
    row.StealthType = 1;
    row.StealthAppearDistance = 0.0f;
    auto behaviour = Behaviour(monster, row);
    behaviour->Apply();
    Seconds(0.5f);
    EXPECT_TRUE(monster->GetGameObject()->IsActiveSelf()) << "hidden for good, it could never be killed";
    EXPECT_FALSE(behaviour->_hasStealth);
}

// The hook rejects each point, so the number of calls equals the number of tries, and a search
// without a limit would hang here. Distance 50 lies far outside the view, so the returned point
// can only meet the bounds through the fallback.
TEST_F(Skills, TheReappearSearchIsBoundedAndFallsBackInsideTheView) {
    int draws = 0;
    CombatHooks::Current().IsOnScreen = [&draws](Vector3) {
        ++draws;
        return false;
    };
    CombatHooks::Current().GetViewEdges = [] { return ViewEdges{-4.0f, 4.0f, 10.0f, -10.0f}; };
    const Vector3 point = SkillBehavior::ReappearPoint(Vector3{0, 0, -2}, 50.0f);
    EXPECT_EQ(draws, SkillBehavior::kReappearDraws);
    EXPECT_GE(point.x, -4.0f);
    EXPECT_LE(point.x, 4.0f);
    EXPECT_GE(point.z, -10.0f);
    EXPECT_LE(point.z, 10.0f);
}

// A zero vector has no direction, and normalising it could yield NaN. The search is repeated
// because a single draw might miss the bad case.
TEST_F(Skills, AReappearTargetAtTheOriginUsesTheWorldForward) {
    CombatHooks::Current().IsOnScreen = [](Vector3) { return true; };
    for (int i = 0; i < 8; ++i) {
        const Vector3 point = SkillBehavior::ReappearPoint(Vector3{0, 0, 0}, 3.0f);
        EXPECT_FALSE(std::isnan(point.x) || std::isnan(point.z));
        EXPECT_NEAR(point.Magnitude(), 3.0f, 1e-4f);
    }
}

// A behaviour without a row counts as complete from the start, so nothing that waits on IsComplete
// is held up. Its callback still does not fire, because Apply had nothing to run.
TEST_F(Skills, ABehaviourIdWithoutARowLogsRunsNothingAndCountsAsComplete) {
    OrdinaryMonster* monster = Dasher();
    engine::LogCapture log;
    SkillBehavior missing("999", monster, hero.Get(), [this] { ++completions; });
    EXPECT_TRUE(log.Contains("技能行为表id:999找不到"));
    EXPECT_TRUE(missing.IsComplete());
    missing.Apply();
    Seconds(0.5f);
    EXPECT_EQ(completions, 0);
}

TEST_F(Skills, AMissingActionClipIsReportedOnceHoweverOftenTheSkillPlays) {
    OrdinaryMonster* first = Dasher(20.0f);
    OrdinaryMonster* second = Spawn("104", kHeroAt + Vector3{3, 0, 20});
    second->GetComponent<engine::BehaviourTreeComponent>()->SetEnabled(false);
    const Row row = WindUp(0.2f, "skill_not_in_the_look");
    // The capture opens before the behaviours are built, so a report made during construction
    // would be counted too.
    engine::LogCapture log;
    auto one = Behaviour(first, row);
    auto two = Behaviour(second, row);
    // Two monsters with three uses each make six plays. The missing clip must not stall any of
    // them, as IsComplete shows after each round.
    for (int use = 0; use < 3; ++use) {
        one->Apply();
        two->Apply();
        Seconds(0.5f);
        EXPECT_TRUE(one->IsComplete());
    }
    int reports = 0;
    for (const engine::LogRecord& record : log.Records())
        if (record.message.find("找不到名为skill_not_in_the_look的动作") != std::string::npos) ++reports;
    // Both dashers are the same template: one cause, one line.
    EXPECT_EQ(reports, 1);
}

// If the behaviours shared one marker, the first to finish would hide the warning of the second.
// The first is done after 0.5 s of wind-up and 0.4 s of dash, while the second still winds up at
// 1.2 s. A dash marker is as long as MoveDistance and as wide as AttackRange.
TEST_F(Skills, EachMonsterWindingUpShowsItsOwnMarker) {
    OrdinaryMonster* first = Dasher(6.0f);
    OrdinaryMonster* second = Spawn("104", kHeroAt + Vector3{3, 0, 6});
    second->GetComponent<engine::BehaviourTreeComponent>()->SetEnabled(false);
    Row row = Dash(0, 6.0f, 0.4f);
    row.Duration = 0.5f;
    row.AttackRange = 1.5f;
    Row longer = row;
    longer.Duration = 2.0f;
    auto one = Behaviour(first, row);
    auto two = Behaviour(second, longer);
    one->Apply();
    two->Apply();
    engine::GameObject* mine = one->Markers()._rectangleObject.Get();
    engine::GameObject* theirs = two->Markers()._rectangleObject.Get();
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    EXPECT_NE(mine, theirs);
    EXPECT_FLOAT_EQ(mine->GetTransform()->GetLocalScale().z, 6.0f);
    EXPECT_FLOAT_EQ(mine->GetTransform()->GetLocalScale().x, 1.5f);
    Seconds(1.2f);  // the first one is done: its marker goes, the other stays
    EXPECT_FALSE(mine->IsActiveSelf());
    EXPECT_TRUE(theirs->IsActiveSelf());
}

// The marker exists as soon as Apply returns, before any frame has run. It lies at the hero's
// position and not 1 unit ahead of the monster, and its scale is the attack range of 2.5.
TEST_F(Skills, ACircleMarkerStandsOnTheTargetWithTheStrikesRadius) {
    OrdinaryMonster* monster = Dasher(6.0f);
    Row row = WindUp(0.5f, "skill_dash", 1.0f, 2.5f);
    row.RangeType = 1;
    auto behaviour = Behaviour(monster, row);
    behaviour->Apply();
    engine::GameObject* marker = behaviour->Markers()._circleObject.Get();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetTransform()->GetPosition(), kHeroAt);
    EXPECT_FLOAT_EQ(marker->GetTransform()->GetLocalScale().x, 2.5f);
}

// Complete and running are separate answers: a spare is complete without running, and a stopped
// behaviour is neither finished nor moving. Apply reuses the first behaviour that is free, so the
// list stays at two here even with both in use.
TEST_F(Skills, AMonsterSkillRestsTheAbilitiesUntilEveryBehaviourIsDone) {
    OrdinaryMonster* monster = Dasher(6.0f);
    auto charge = std::make_shared<EnemySkillInfo>("501", monster->RoleInfo, monster, hero.Get());
    // Made with the skill, not at its first use mid-battle: two standing by.
    ASSERT_EQ(charge->Behaviors().size(), 2u);
    EXPECT_TRUE(charge->Behaviors()[0]->IsComplete());
    EXPECT_TRUE(charge->Behaviors()[1]->IsComplete());
    charge->Apply(nullptr, nullptr, nullptr, true);
    // The one that runs, and a spare standing by that holds nothing back.
    ASSERT_EQ(charge->Behaviors().size(), 2u);
    EXPECT_FALSE(charge->Behaviors()[0]->IsComplete());
    EXPECT_TRUE(charge->Behaviors()[1]->IsComplete());
    EXPECT_FALSE(charge->Behaviors()[1]->IsRunning());
    Seconds(3.0f);
    EXPECT_TRUE(charge->Behaviors()[0]->IsComplete());
    // Used again, the finished behaviour plays once more instead of a new one piling up;
    // used again while that one runs, the spare plays; the death stops what still runs
    // before it acts.
    charge->Apply(nullptr, nullptr, nullptr, true);
    ASSERT_EQ(charge->Behaviors().size(), 2u);
    EXPECT_TRUE(charge->Behaviors()[0]->IsRunning());
    EXPECT_FALSE(charge->Behaviors()[1]->IsRunning());
    charge->Apply(nullptr, nullptr, nullptr, true);
    ASSERT_EQ(charge->Behaviors().size(), 2u);
    EXPECT_TRUE(charge->Behaviors()[1]->IsRunning());
    charge->AllSkillStop();
    const Vector3 at = monster->GetTransform()->GetPosition();
    Seconds(2.0f);
    EXPECT_EQ(monster->GetTransform()->GetPosition(), at);
    // Stopping does not count as finishing, so code that waits for IsComplete must not expect it
    // to turn true after AllSkillStop.
    EXPECT_FALSE(charge->Behaviors()[0]->IsComplete());
    EXPECT_FALSE(charge->Behaviors()[1]->IsComplete());
}

}  // namespace
}  // namespace monstertest
