// Trigger and collision callbacks through the engine frame: exact step counts, the order
// of both sides, what the receiver can read of the other side, and what happens when
// callbacks deactivate, destroy or disable colliders.
#include <map>

#include "PhysicsFixture.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Plain data hung on an object, so that a callback can prove it reaches the other side's
// components and reads their values.
class Harm : public Behaviour {
public:
    int value = 0;
};

// Every test appends to the fixture's one journal, so the order of its lines is the order in which
// callbacks ran across all objects. Take() hands over the lines gathered since the last call,
// which is why some tests call it just to drop the first contact.
class Triggers : public PhysicsTest {
protected:
    // A trigger sphere with a journal, named and placed.
    GameObject* TriggerBall(const std::string& name, Vector3 position, float radius = 0.5f) {
        // The order in which balls are made matters: the expected lines put the earlier collider
        // of a pair first, so swapping two calls in a test changes its expected order.
        GameObject* object = Spawn(name, position);
        AddCollider<SphereCollider>(object, true)->radius = radius;
        object->AddComponent<ContactJournal>(&journal);
        return object;
    }
};

// The wall is solid and older, and the bullet is the trigger. Their surfaces touch when the
// centres are 0.2 apart: half the wall's 0.2 thickness plus the bullet's 0.1 radius.
TEST_F(Triggers, BulletCrossingWallEntersOnceStaysThenExitsOnce) {
    GameObject* wall = Spawn("wall", {0, 0, 0}, "Wall");
    AddCollider<BoxCollider>(wall, false)->size = {0.2f, 2, 2};
    wall->AddComponent<ContactJournal>(&journal);
    GameObject* bullet = TriggerBall("bullet", {-1.03f, 0, 0}, 0.1f);

    // Only frames that wrote something get an entry, so comparing the whole map also proves that
    // the other frames stayed silent.
    std::map<int, Journal> byFrame;
    for (int frame = 1; frame <= 12; ++frame) {
        // Frame 5 puts the bullet at -0.23, still clear; frame 6 at -0.07 and frame 7 at 0.09,
        // both within 0.2; frame 8 at 0.25, clear again. The uneven start keeps every position
        // well off the exact touching distance, where rounding could decide the result.
        bullet->GetTransform()->SetPosition({-1.03f + 0.16f * static_cast<float>(frame), 0, 0});
        Frames(1);
        if (Journal lines = Take(); !lines.empty()) byFrame[frame] = lines;
    }
    const std::map<int, Journal> expected{
        {6, {"wall.Enter(bullet)", "bullet.Enter(wall)"}},
        {7, {"wall.Stay(bullet)", "bullet.Stay(wall)"}},
        {8, {"wall.Exit(bullet)", "bullet.Exit(wall)"}},
    };
    EXPECT_EQ(byFrame, expected);
}

// Here the older collider is the trigger, while in the wall test the older one is solid; together
// they show that age sets the order, not which side is the trigger.
TEST_F(Triggers, TheOlderColliderHearsFirstWhateverItsKind) {
    TriggerBall("monster", {0, 0, 0});
    GameObject* hero = Spawn("hero", {0.5f, 0, 0});
    AddCollider<SphereCollider>(hero, false);
    hero->AddComponent<ContactJournal>(&journal);
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("monster.Enter(hero)", "hero.Enter(monster)"));
}

TEST_F(Triggers, ReceiverReadsTheOtherSidesTagAndComponents) {
    GameObject* hero = TriggerBall("hero", {0, 0, 0});
    GameObject* bullet = TriggerBall("bullet", {0.2f, 0, 0}, 0.1f);
    bullet->SetTag("Enemy_bullet");
    bullet->AddComponent<Harm>()->value = 7;
    int taken = 0;
    // The reaction runs inside the hero's own callback. It captures locals by reference, which
    // holds because the frame is run before this test returns.
    hero->GetComponent<ContactJournal>()->react = [&](const std::string& hook, Component& other) {
        if (hook == "Enter" && other.CompareTag("Enemy_bullet")) taken += other.GetComponent<Harm>()->value;
    };
    Frames(1);
    EXPECT_EQ(taken, 7);
}

// All three balls overlap, so without the deactivation the step would also bring
// bullet.Enter(hero) and both sides of the bullet and monster pair. Those three lines must vanish
// although the contacts were already found when the hero reacted.
TEST_F(Triggers, DeactivatingTheOtherSideSilencesItForTheRestOfTheStep) {
    GameObject* hero = TriggerBall("hero", {0, 0, 0});
    GameObject* bullet = TriggerBall("bullet", {0, 0, 0}, 0.1f);
    TriggerBall("monster", {0.3f, 0, 0});
    hero->GetComponent<ContactJournal>()->react = [&](const std::string& hook, Component& other) {
        if (hook == "Enter" && other.GetGameObject() == bullet) bullet->SetActive(false);
    };
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("hero.Enter(bullet)", "hero.Enter(monster)", "monster.Enter(hero)"));
    // The hero heard the bullet arrive, so it hears it leave; the monster never met it.
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("hero.Exit(bullet)", "hero.Stay(monster)", "monster.Stay(hero)"));
}

// The same scene as with deactivation, but the next step differs: a destroyed partner gives the
// hero no Exit, so game code cannot count on an Exit for each Enter.
TEST_F(Triggers, DestroyingInACallbackSilencesTheObjectAndLeavesNoExitBehind) {
    GameObject* hero = TriggerBall("hero", {0, 0, 0});
    GameObject* bullet = TriggerBall("bullet", {0, 0, 0}, 0.1f);
    TriggerBall("monster", {0.3f, 0, 0});
    hero->GetComponent<ContactJournal>()->react = [&](const std::string& hook, Component& other) {
        if (hook == "Enter" && other.GetGameObject() == bullet) Object::Destroy(bullet);
    };
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("hero.Enter(bullet)", "hero.Enter(monster)", "monster.Enter(hero)"));
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("hero.Stay(monster)", "monster.Stay(hero)"));
}

// The hero's object and journal stay active throughout; only its collider goes off. The hero
// therefore misses its own Exit, yet enabling the collider again starts a new contact that both
// sides hear as Enter.
TEST_F(Triggers, ADisabledColliderEndsItsPairsForThePartnerOnly) {
    TriggerBall("zone", {0, 0, 0});
    GameObject* hero = Spawn("hero", {0, 0, 0});
    auto* heroCollider = AddCollider<SphereCollider>(hero, false);
    hero->AddComponent<ContactJournal>(&journal);
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("zone.Enter(hero)", "hero.Enter(zone)"));

    heroCollider->SetEnabled(false);
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("zone.Exit(hero)"));
    Frames(1);
    EXPECT_THAT(Take(), IsEmpty());

    heroCollider->SetEnabled(true);
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("zone.Enter(hero)", "hero.Enter(zone)"));
}

// Being off for a moment between two steps is enough to break the contact: the monster gets Exit
// and then Enter rather than Stay. The bullet hears no Exit from its former life, only the new
// Enter.
TEST_F(Triggers, APooledObjectReusedInTheSameFrameMakesAFreshContact) {
    TriggerBall("monster", {0, 0, 0});
    GameObject* bullet = TriggerBall("bullet", {0, 0, 0}, 0.1f);
    Frames(1);
    Take();
    bullet->SetActive(false);  // back to the pool...
    bullet->SetActive(true);   // ...and out again at the same place
    Frames(1);
    EXPECT_THAT(Take(),
                ElementsAre("monster.Exit(bullet)", "monster.Enter(bullet)", "bullet.Enter(monster)"));
}

// The radii add up to 1, so 0.9 apart overlaps and 1.1 does not. Two frames run after the move to
// show that Exit is not repeated in the second.
TEST_F(Triggers, ExitComesInTheFirstStepAfterTheOverlapEnds) {
    TriggerBall("a", {0, 0, 0});
    GameObject* b = TriggerBall("b", {0.9f, 0, 0});
    Frames(2);
    EXPECT_THAT(Take(), ElementsAre("a.Enter(b)", "b.Enter(a)", "a.Stay(b)", "b.Stay(a)"));
    b->GetTransform()->SetPosition({1.1f, 0, 0});
    Frames(2);
    EXPECT_THAT(Take(), ElementsAre("a.Exit(b)", "b.Exit(a)"));
}

// Nothing moves in this test: the pair starts and ends through the layer rules alone, so a contact
// search that looked only at moved colliders would fail it.
TEST_F(Triggers, IgnoredLayersNeverMeetAndALayerChangeEndsThePair) {
    Physics::IgnoreLayerCollision(8, 9);
    GameObject* a = TriggerBall("a", {0, 0, 0});
    GameObject* b = TriggerBall("b", {0, 0, 0});
    a->SetLayer(8);
    b->SetLayer(9);
    Frames(1);
    EXPECT_THAT(Take(), IsEmpty());
    // Set as (8, 9) and read as (9, 8): the rule holds in either order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));

    Physics::IgnoreLayerCollision(8, 9, false);
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("a.Enter(b)", "b.Enter(a)"));

    // The rule for layer 10 changes nothing yet, since b is still on layer 9; the contact ends
    // when b takes the new layer.
    Physics::IgnoreLayerCollision(8, 10);
    b->SetLayer(10);
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("a.Exit(b)", "b.Exit(a)"));
}

// Two solids do not report to each other, so losing the only trigger ends the pair. Both colliders
// are still enabled, so both sides hear the Exit.
TEST_F(Triggers, TurningATriggerSolidEndsItsPairWithAnotherSolid) {
    GameObject* zone = TriggerBall("zone", {0, 0, 0});
    GameObject* rock = Spawn("rock", {0, 0, 0});
    AddCollider<BoxCollider>(rock, false);
    rock->AddComponent<ContactJournal>(&journal);
    Frames(1);
    Take();
    zone->GetComponent<SphereCollider>()->isTrigger = false;
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("zone.Exit(rock)", "rock.Exit(zone)"));
}

enum class Kind { TriggerSphere, SolidSphere, SolidBox, Controller };

// One row of the pairing table: two collider kinds, whether both sit on a single object, and
// whether any callback is expected. The name becomes part of the test's name, so it must be unique
// and free of spaces and punctuation.
struct PairRow {
    std::string name;
    Kind first;
    Kind second;
    bool sameObject;
    bool reports;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PairRow; failures then show the row's name instead of raw bytes.
void PrintTo(const PairRow& row, std::ostream* os) {
    *os << row.name;
}

// Triggers is already a test fixture, so only the parameter interface is mixed in; TestWithParam
// would bring in a second Test base.
class PairingRules : public Triggers, public ::testing::WithParamInterface<PairRow> {
protected:
    void Attach(GameObject* object, Kind kind) {
        switch (kind) {
            case Kind::TriggerSphere:
                AddCollider<SphereCollider>(object, true);
                break;
            case Kind::SolidSphere:
                AddCollider<SphereCollider>(object, false);
                break;
            case Kind::SolidBox:
                AddCollider<BoxCollider>(object, false);
                break;
            case Kind::Controller:
                // A zero centre puts the controller around the object's own position, where the
                // rows expect it to overlap the other collider.
                object->AddComponent<CharacterController>()->center = {};
                break;
        }
    }
};

TEST_P(PairingRules, ReportOnlyWhenATriggerIsInvolved) {
    const PairRow& row = GetParam();
    GameObject* a = Spawn("a", {0, 0, 0});
    a->AddComponent<ContactJournal>(&journal);
    Attach(a, row.first);
    // In the row with one object, b stays the same as a: both colliders go on it, and it keeps a
    // single journal.
    GameObject* b = a;
    if (!row.sameObject) {
        b = Spawn("b", {0.3f, 0, 0});
        b->AddComponent<ContactJournal>(&journal);
    }
    Attach(b, row.second);
    Frames(1);
    // Only whether anything was written counts here; hooks and order are checked by the other
    // tests.
    EXPECT_EQ(!Take().empty(), row.reports);
}

// The rows with two objects report exactly when one side is a trigger. The last row has a trigger
// too but expects silence, because colliders of one object do not meet each other.
INSTANTIATE_TEST_SUITE_P(
    Colliders, PairingRules,
    ::testing::Values(PairRow{"TriggerWithTrigger", Kind::TriggerSphere, Kind::TriggerSphere, false, true},
                      PairRow{"TriggerWithSolid", Kind::TriggerSphere, Kind::SolidBox, false, true},
                      PairRow{"SolidWithSolid", Kind::SolidSphere, Kind::SolidBox, false, false},
                      PairRow{"ControllerWithTrigger", Kind::Controller, Kind::TriggerSphere, false, true},
                      PairRow{"ControllerWithSolid", Kind::Controller, Kind::SolidBox, false, false},
                      PairRow{"TriggerAndSolidOfOneObject", Kind::TriggerSphere, Kind::SolidSphere, true,
                              false}),
    [](const auto& info) { return info.param.name; });

// The wall spans x from -0.25 to 0.25. The gold's right edge is at -0.2, so it dips 0.05 into the
// wall. Two planar solids get the collision hooks, and a pair with a trigger gets the trigger
// hooks.
TEST_F(Triggers, PlanarTriggersAndSolidsReportTheirOwnHooks) {
    GameObject* wall = Spawn("wall", {0, 0, 0}, "Wall");
    AddCollider<BoxCollider2D>(wall, false)->size = {0.5f, 4};
    wall->AddComponent<ContactJournal>(&journal);
    GameObject* stone = Spawn("stone", {0.5f, 0, 0}, "Stone");
    AddCollider<CircleCollider2D>(stone, false);
    stone->AddComponent<ContactJournal>(&journal);
    GameObject* gold = Spawn("gold", {-0.4f, 1, 0}, "Gold");
    AddCollider<CircleCollider2D>(gold, true)->radius = 0.2f;
    gold->AddComponent<ContactJournal>(&journal);
    // It has a journal and sits inside the wall, so any meeting across the two kinds of physics
    // would add a line and fail the comparison.
    TriggerBall("ball", {0, 0, 0});  // 3D: never meets the planar ones

    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("wall.CollisionEnter2D(stone)", "stone.CollisionEnter2D(wall)",
                                    "wall.Enter2D(gold)", "gold.Enter2D(wall)"));

    stone->GetTransform()->SetPosition({2, 0, 0});
    // The gold's right edge is now at -1.8, far from the wall's -0.25.
    gold->GetTransform()->SetPosition({-2, 1, 0});
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("wall.CollisionExit2D(stone)", "stone.CollisionExit2D(wall)",
                                    "wall.Exit2D(gold)", "gold.Exit2D(wall)"));
}

// Keeps a copy of the collision it was given, so the test can look at its fields once the step is
// over.
class CollisionProbe : public Behaviour {
public:
    Collision2D last;

protected:
    void OnCollisionEnter2D(Collision2D& collision) override { last = collision; }
};

// The names are easy to mix up: collider and gameObject belong to the other side, while
// otherCollider is the receiver's own.
TEST_F(Triggers, ACollisionNamesTheOtherColliderAndTheReceiversOwn) {
    GameObject* wall = Spawn("wall", {0, 0, 0});
    auto* wallCollider = AddCollider<BoxCollider2D>(wall, false);
    auto* probe = wall->AddComponent<CollisionProbe>();
    GameObject* stone = Spawn("stone", {0.6f, 0, 0});
    auto* stoneCollider = AddCollider<CircleCollider2D>(stone, false);
    Frames(1);
    EXPECT_EQ(probe->last.collider, stoneCollider);
    EXPECT_EQ(probe->last.otherCollider, wallCollider);
    EXPECT_EQ(probe->last.gameObject, stone);
}

}  // namespace
}  // namespace engine::testing
