// Stays are made only while some behaviour would hear them. Each case runs twice: once as
// it stands, where the stays nobody hears are never made, and once beside a far object whose
// behaviour hears every kind of stay, so that every stay is made and delivered as always.
// Both runs must write the same callbacks in the same order, frame by frame, whenever a
// listener comes, goes, is disabled or destroyed.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/SphereCollider.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// The hooks that start and end a contact, and no stay hook: on its own it makes no stay.
class PassJournal : public JournalBehaviour {
public:
    using JournalBehaviour::JournalBehaviour;

protected:
    void OnTriggerEnter(Collider& other) override { Note("Enter", other); }
    void OnTriggerExit(Collider& other) override { Note("Exit", other); }
    void OnTriggerEnter2D(Collider2D& other) override { Note("Enter2D", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("Exit2D", other); }
    void OnCollisionEnter2D(Collision2D& c) override { Note("CollisionEnter2D", *c.collider); }
    void OnCollisionExit2D(Collision2D& c) override { Note("CollisionExit2D", *c.collider); }
};

// The stays of every kind.
class StayJournal : public JournalBehaviour {
public:
    using JournalBehaviour::JournalBehaviour;

protected:
    void OnTriggerStay(Collider& other) override { Note("Stay", other); }
    void OnTriggerStay2D(Collider2D& other) override { Note("Stay2D", other); }
    void OnCollisionStay2D(Collision2D& c) override { Note("CollisionStay2D", *c.collider); }
};

// Planar trigger stays only, so that solid planar stays still go unmade.
class TriggerStay2DJournal : public JournalBehaviour {
public:
    using JournalBehaviour::JournalBehaviour;

protected:
    void OnTriggerStay2D(Collider2D& other) override { Note("Stay2D", other); }
};

// A class between Behaviour and the leaf overrides the hook; a private override cannot be
// named from Behaviour and counts as one.
class MidStay : public Behaviour {
protected:
    void OnTriggerStay(Collider&) override {}
};
class LeafOfMidStay final : public MidStay {};
class PrivateStay2D : public Behaviour {
    void OnTriggerStay2D(Collider2D&) override {}
};
static_assert(Behaviour::StayHooksOf<PassJournal>() == 0);
static_assert(Behaviour::StayHooksOf<StayJournal>() == detail::kEveryStayHook);
static_assert(Behaviour::StayHooksOf<TriggerStay2DJournal>() == detail::kTriggerStay2DHook);
static_assert(Behaviour::StayHooksOf<LeafOfMidStay>() == detail::kTriggerStayHook);
static_assert(Behaviour::StayHooksOf<PrivateStay2D>() == detail::kTriggerStay2DHook);
static_assert(detail::StayHooksOfType<Transform>() == 0);

// What a case has at hand: objects with colliders and a pass journal, listeners, frames.
class Stage {
public:
    GameObject* Ball(const std::string& name, Vector3 at, bool trigger = true) {
        GameObject* object = Named(name, at);
        object->AddComponent<SphereCollider>()->isTrigger = trigger;
        object->AddComponent<PassJournal>(&journal);
        return object;
    }
    GameObject* Disc(const std::string& name, Vector3 at, bool trigger = true) {
        GameObject* object = Named(name, at);
        object->AddComponent<CircleCollider2D>()->isTrigger = trigger;
        object->AddComponent<PassJournal>(&journal);
        return object;
    }
    StayJournal* Listen(GameObject* object) { return object->AddComponent<StayJournal>(&journal); }
    static PassJournal* Pass(GameObject* object) { return object->GetComponent<PassJournal>(); }
    // Runs frames, one physics step each, keeping each frame's lines apart.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Engine::Get().Tick();
            frames.push_back(journal);
            journal.clear();
        }
    }

    Journal journal;
    std::vector<Journal> frames;

private:
    static GameObject* Named(const std::string& name, Vector3 at) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform()->SetPosition(at);
        return object;
    }
};

struct StayCase {
    const char* name;
    std::function<void(Stage&)> play;
};

// Five pairs in a row of rising orders, 10 units apart: pairs 0, 2 and 4 touch from the
// first frame, pairs 1 and 3 close at the second. Returns the ten objects, a then b of each.
std::vector<GameObject*> FivePairs(Stage& s) {
    std::vector<GameObject*> objects;
    for (int pair = 0; pair < 5; ++pair) {
        const float x = 10.0f * static_cast<float>(pair);
        const std::string name = "p" + std::to_string(pair);
        objects.push_back(s.Ball(name + "a", {x, 0, 0}));
        objects.push_back(s.Ball(name + "b", {x + (pair % 2 == 0 ? 0.5f : 3.0f), 0, 0}));
    }
    return objects;
}

void ClosePairsOneAndThree(const std::vector<GameObject*>& objects) {
    objects[3]->GetTransform()->SetPosition({10.5f, 0, 0});
    objects[7]->GetTransform()->SetPosition({30.5f, 0, 0});
}

const std::vector<StayCase>& Cases() {
    static const std::vector<StayCase> cases{
        {"ListenerAddedMidOverlapThenDestroyed",
         [](Stage& s) {
             s.Ball("a", {0, 0, 0});
             GameObject* b = s.Ball("b", {0.5f, 0, 0});
             s.Frames(2);
             StayJournal* listener = s.Listen(b);
             s.Frames(2);
             Object::Destroy(listener);
             s.Frames(2);
         }},
        {"ListenerOnOneSideOnly",
         [](Stage& s) {
             s.Listen(s.Ball("a", {0, 0, 0}));
             s.Ball("b", {0.5f, 0, 0});
             s.Frames(3);
         }},
        {"DisabledListenerStillHears",
         [](Stage& s) {
             s.Ball("a", {0, 0, 0});
             s.Listen(s.Ball("b", {0.5f, 0, 0}))->SetEnabled(false);
             s.Frames(3);
         }},
        {"ListenerObjectDeactivatedAndBack",
         [](Stage& s) {
             s.Ball("a", {0, 0, 0});
             GameObject* b = s.Ball("b", {0.5f, 0, 0});
             s.Listen(b);
             s.Frames(2);
             b->SetActive(false);
             s.Frames(2);
             b->SetActive(true);
             s.Frames(2);
         }},
        {"ListenersAddedByAnEarlierCallbackOfTheStep",
         [](Stage& s) {
             const std::vector<GameObject*> objects = FivePairs(s);
             bool added = false;
             Stage::Pass(objects[2])->react = [&s, &objects, &added](const std::string& hook, Component&) {
                 if (hook != "Enter" || added) return;
                 added = true;
                 s.Listen(objects[0]);  // its pair's stay came before: heard from the next step
                 s.Listen(objects[5]);  // between this pair and the next Enter
                 s.Listen(objects[8]);  // after every other event of the step
             };
             s.Frames(1);
             ClosePairsOneAndThree(objects);
             s.Frames(2);
         }},
        {"ListenerDestroyedInItsOwnStay",
         [](Stage& s) {
             s.Ball("a", {0, 0, 0});
             GameObject* b = s.Ball("b", {0.5f, 0, 0});
             s.Frames(1);
             StayJournal* listener = s.Listen(b);
             listener->react = [listener](const std::string&, Component&) { Object::Destroy(listener); };
             s.Frames(3);
         }},
        {"ListenerDestroysThePartnerInItsStay",
         [](Stage& s) {
             GameObject* a = s.Ball("a", {0, 0, 0});
             GameObject* b = s.Ball("b", {0.5f, 0, 0});
             s.Ball("c", {-0.6f, 0, 0});  // touches a only
             s.Listen(a);
             s.Listen(b)->react = [a](const std::string&, Component& other) {
                 if (other.GetGameObject() == a) Object::Destroy(a);
             };
             s.Frames(3);
         }},
        {"ContactEndedByACallbackBeforeTheListenerCame",
         [](Stage& s) {
             const std::vector<GameObject*> objects = FivePairs(s);
             bool done = false;
             Stage::Pass(objects[2])->react = [&s, &objects, &done](const std::string& hook, Component&) {
                 if (hook != "Enter" || done) return;
                 done = true;
                 // A layer change seen at once ends pair 2's contact in the middle of the
                 // step; the stay it had this step is still delivered.
                 objects[5]->SetLayer(3);
                 Physics::SyncTransforms();
                 s.Listen(objects[4]);
             };
             s.Frames(1);
             ClosePairsOneAndThree(objects);
             s.Frames(3);
         }},
        {"PlanarTriggerListenerAddedMidOverlap",
         [](Stage& s) {
             s.Disc("a", {0, 0, 0});
             GameObject* b = s.Disc("b", {0.5f, 0, 0});
             s.Frames(2);
             s.Listen(b);
             s.Frames(2);
         }},
        {"PlanarSolidStaysWaitForTheirOwnListener",
         [](Stage& s) {
             // The door's pair comes before the solid pair, the zone's after both.
             GameObject* door = s.Disc("door", {40, 0, 0});
             GameObject* key = s.Disc("key", {43, 0, 0});
             GameObject* left = s.Disc("left", {20, 0, 0}, false);
             GameObject* right = s.Disc("right", {20.5f, 0, 0}, false);
             GameObject* zone = s.Disc("zone", {0, 0, 0});
             s.Disc("crate", {0.5f, 0, 0}, false);
             zone->AddComponent<TriggerStay2DJournal>(&s.journal);
             s.Frames(2);
             // The first collision listener comes with a trigger callback of the step.
             Stage::Pass(door)->react = [&s, left, right](const std::string& hook, Component&) {
                 if (hook != "Enter2D" || left->GetComponent<StayJournal>() != nullptr) return;
                 s.Listen(left);
                 s.Listen(right);
             };
             key->GetTransform()->SetPosition({40.5f, 0, 0});
             s.Frames(2);
         }},
    };
    return cases;
}

class StayListeners : public PhysicsTest {
protected:
    // The case's frames, with or without a far listener of every kind of stay.
    static std::vector<Journal> Play(const StayCase& c, bool everyStayMade) {
        Engine::Get().Reset();
        Time::SetFixedDeltaTime(1.0f / 60.0f);
        Journal far;
        if (everyStayMade) GameObject::Create("far")->AddComponent<StayJournal>(&far);
        Stage stage;
        c.play(stage);
        EXPECT_TRUE(far.empty());
        return stage.frames;
    }
};

TEST_F(StayListeners, HearWhatTheyWouldIfEveryStayWereMade) {
    for (const StayCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const std::vector<Journal> asItStands = Play(c, false);
        const std::vector<Journal> everyStay = Play(c, true);
        EXPECT_EQ(asItStands, everyStay);
        bool anyStay = false;
        for (const Journal& frame : asItStands)
            for (const std::string& line : frame) anyStay |= line.find("Stay") != std::string::npos;
        EXPECT_TRUE(anyStay) << "the case lets no listener hear anything";
    }
}

TEST_F(StayListeners, ComeInTheirSortedPlacesWhenAddedDuringTheStep) {
    const StayCase& c = Cases()[4];
    ASSERT_STREQ(c.name, "ListenersAddedByAnEarlierCallbackOfTheStep");
    const std::vector<Journal> frames = Play(c, false);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_THAT(frames[1], ElementsAre("p1a.Enter(p1b)", "p1b.Enter(p1a)", "p2b.Stay(p2a)", "p3a.Enter(p3b)",
                                       "p3b.Enter(p3a)", "p4a.Stay(p4b)"));
    EXPECT_THAT(frames[2], ElementsAre("p0a.Stay(p0b)", "p2b.Stay(p2a)", "p4a.Stay(p4b)"));
}

TEST_F(StayListeners, AWorldNobodyListensToMakesNoStays) {
    Stage s;
    s.Ball("a", {0, 0, 0});
    GameObject* b = s.Ball("b", {0.5f, 0, 0});
    s.Disc("c", {0, 0, 0});
    s.Disc("d", {0.5f, 0, 0}, false);
    s.Frames(2);
    PhysicsSystem& physics = PhysicsSystem::Get();
    EXPECT_TRUE(physics.GetSpace().GetEvents().empty());
    EXPECT_EQ(physics.GetContactCount(), 2);

    StayJournal* listener = s.Listen(b);
    s.Frames(1);
    ASSERT_EQ(physics.GetSpace().GetEvents().size(), 1u);
    EXPECT_EQ(physics.GetSpace().GetEvents()[0].phase, detail::ContactPhase::Stay);

    Object::Destroy(listener);
    s.Frames(2);
    EXPECT_TRUE(physics.GetSpace().GetEvents().empty());
    EXPECT_THAT(s.frames[2], ElementsAre("b.Stay(a)"));
}

}  // namespace
}  // namespace engine::testing
