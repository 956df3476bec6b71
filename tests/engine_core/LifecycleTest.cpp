// The order in which the engine calls behaviour hooks across activation, enabling,
// runtime additions and destruction.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Lifecycle : public EngineTest {
protected:
    Journal journal;
    // Hooks recorded since the last call.
    Journal Take() {
        Journal taken;
        // Swapping with an empty journal hands over the entries and clears the member in one step,
        // so the next check sees new hooks only.
        taken.swap(journal);
        return taken;
    }
};

// Awake and OnEnable run inside AddComponent, before any frame. Start waits for the first frame
// and comes ahead of that frame's Update.
TEST_F(Lifecycle, AwakeAndOnEnableRunAtOnceThenStartBeforeTheFirstUpdate) {
    GameObject* hero = GameObject::Create("hero");
    hero->AddComponent<Recorder>(&journal);
    EXPECT_THAT(Take(), ElementsAre("hero.Awake", "hero.OnEnable"));

    Frames(1);  // 1/60 s: no fixed step owed yet
    EXPECT_THAT(Take(), ElementsAre("hero.Start", "hero.Update", "hero.LateUpdate"));
    Frames(1);  // 2/60 s: the first 0.02 s fixed step
    EXPECT_THAT(Take(), ElementsAre("hero.FixedUpdate", "hero.Update", "hero.LateUpdate"));
}

TEST_F(Lifecycle, InactiveObjectWakesOnlyWhenActivated) {
    GameObject* hero = GameObject::Create("hero");
    // The object must be off before the component is added; on an active object AddComponent would
    // wake it at once.
    hero->SetActive(false);
    hero->AddComponent<LifeRecorder>(&journal);
    Frames(2);
    EXPECT_THAT(Take(), IsEmpty());

    hero->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("hero.Awake", "hero.OnEnable"));
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("hero.Start"));
}

// Activity has two parts: the flag of the object itself and the state that follows from its
// parents. Switching the parent off changes only the second one for the child, so the child comes
// back by itself with the parent. Awake and Start have already run and are not repeated.
TEST_F(Lifecycle, ParentDeactivationDisablesTheWholeSubtreeAndReactivationDoesNotWakeAgain) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->GetTransform()->SetParent(parent->GetTransform());
    parent->AddComponent<Recorder>(&journal);
    child->AddComponent<Recorder>(&journal);
    Frames(1);
    Take();

    parent->SetActive(false);
    EXPECT_TRUE(child->IsActiveSelf());
    EXPECT_FALSE(child->IsActiveInHierarchy());
    EXPECT_THAT(Take(), ElementsAre("parent.OnDisable", "child.OnDisable"));
    Frames(1);
    EXPECT_THAT(Take(), IsEmpty());

    parent->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("parent.OnEnable", "child.OnEnable"));
    Frames(1);
    // Each phase runs over all behaviours before the next one begins, so the entries go phase by
    // phase and not object by object. This is the third frame: 3/60 s holds two fixed steps of
    // 0.02 s, one of which fell due in frame 2, so one is left.
    EXPECT_THAT(Take(), ElementsAre("parent.FixedUpdate", "child.FixedUpdate", "parent.Update",
                                    "child.Update", "parent.LateUpdate", "child.LateUpdate"));
}

// The child's own flag is off, so switching the parent off and on passes it by. Its Awake has to
// wait until both the child and its parent are active.
TEST_F(Lifecycle, ChildInactiveItselfStaysAsleepWhenItsParentActivates) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->GetTransform()->SetParent(parent->GetTransform());
    child->SetActive(false);
    child->AddComponent<LifeRecorder>(&journal);
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_THAT(Take(), IsEmpty());
    child->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("child.Awake", "child.OnEnable"));
}

TEST_F(Lifecycle, DisabledBehaviourWaitsForStartUntilEnabledAgain) {
    GameObject* hero = GameObject::Create("hero");
    auto* recorder = hero->AddComponent<Recorder>(&journal);
    recorder->SetEnabled(false);
    // The component was awake and enabled as soon as it was added, so disabling it afterwards
    // gives an OnDisable.
    EXPECT_THAT(Take(), ElementsAre("hero.Awake", "hero.OnEnable", "hero.OnDisable"));
    Frames(2);
    EXPECT_THAT(Take(), IsEmpty());

    recorder->SetEnabled(true);
    EXPECT_THAT(Take(), ElementsAre("hero.OnEnable"));
    Frames(1);
    // Start was held back through both disabled frames and now comes first, even ahead of the
    // fixed step. The disabled frames leave no backlog of fixed steps: the third frame runs one.
    EXPECT_THAT(Take(), ElementsAre("hero.Start", "hero.FixedUpdate", "hero.Update", "hero.LateUpdate"));
}

// Enabling again must put the behaviour back at its old place and not at the end of the list;
// otherwise second would run before first here.
TEST_F(Lifecycle, ReenabledBehaviourKeepsItsCreationOrderPlace) {
    GameObject* first = GameObject::Create("first");
    auto* early = first->AddComponent<Recorder>(&journal);
    GameObject* second = GameObject::Create("second");
    second->AddComponent<Recorder>(&journal);
    Frames(1);
    early->SetEnabled(false);
    Frames(1);
    early->SetEnabled(true);
    Take();
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("first.FixedUpdate", "second.FixedUpdate", "first.Update",
                                    "second.Update", "first.LateUpdate", "second.LateUpdate"));
}

// A pool's objects switch off and on in every pattern a battle makes: one off and back
// before the frame runs, one back among older ones, the last one off and back, most of
// them off at once. Each frame runs exactly the enabled ones, oldest first.
TEST_F(Lifecycle, PooledBehavioursSwitchingOffAndOnRunInCreationOrder) {
    constexpr int kCount = 12;
    std::vector<Recorder*> pool;
    for (int i = 0; i < kCount; ++i)
        pool.push_back(GameObject::Create("b" + std::to_string(i))->AddComponent<Recorder>(&journal));
    std::vector<bool> enabled(kCount, true);
    // The fixed seed makes every run draw the same switches, so a failure at a given frame can be
    // repeated.
    std::uint32_t seed = 12345u;
    auto draw = [&seed](int below) {
        // Unsigned arithmetic wraps around by definition, which this generator depends on; with a
        // signed seed the overflow would be undefined.
        seed = seed * 1664525u + 1013904223u;
        // Uses the upper 16 bits, since the low bits of such a generator repeat after short
        // cycles. The result lies in 0 to below - 1, and below must be greater than zero.
        return static_cast<int>((seed >> 16) % static_cast<std::uint32_t>(below));
    };
    // The first frames switch these, one frame each; the rest switch at random.
    const std::vector<std::vector<int>> scripted = {{11},      {11},   {11}, {11}, {0},     {0},    {4, 4},
                                                    {4, 4, 4}, {3, 7}, {7},  {3},  {11, 0}, {0, 11}};
    Frames(1);
    for (int frame = 0; frame < 100; ++frame) {
        std::vector<int> switched;
        if (frame < static_cast<int>(scripted.size())) {
            // An index given twice goes off and back before the frame runs, so {4, 4} changes
            // nothing in the end, while {4, 4, 4} leaves b4 off. The last two entries switch b11
            // and b0 off together and then back on in the opposite order, which must not affect
            // the running order.
            switched = scripted[static_cast<std::size_t>(frame)];
        } else {
            // Some frames switch many, so that the holes pass a quarter of the list.
            const int switches = frame % 10 == 9 ? kCount : 1 + draw(4);
            // Indexes are drawn with repeats, so one behaviour may switch several times before the
            // frame. Frames 9, 19 and so on that are past the script make 12 draws; the others
            // make 1 to 4.
            for (int s = 0; s < switches; ++s) switched.push_back(draw(kCount));
        }
        for (const int i : switched) {
            // The local flags are the model that the engine is compared with, so they must change
            // together with each SetEnabled call.
            enabled[i] = !enabled[i];
            pool[i]->SetEnabled(enabled[i]);
        }
        // Throws away the OnEnable and OnDisable entries of the switching, and in the first round
        // also those of the setup.
        Take();
        Frames(1);
        Journal updates;
        for (const std::string& entry : Take()) {
            // The dot in the suffix matters: "b3.FixedUpdate" and "b3.LateUpdate" end with
            // "Update" too, but not with ".Update".
            if (entry.ends_with(".Update")) updates.push_back(entry);
        }
        Journal expected;
        for (int i = 0; i < kCount; ++i) {
            if (enabled[i]) expected.push_back("b" + std::to_string(i) + ".Update");
        }
        // Comparing whole lists catches a behaviour that is missed, run twice, run while off or
        // run out of order. ASSERT stops at the first bad frame, because later ones would only
        // repeat the trouble.
        ASSERT_EQ(updates, expected) << "frame " << frame;
    }
}

// Adds a recorder to a new object during its own Update, once.
class Spawner : public Behaviour {
public:
    explicit Spawner(Journal* journal) : m_journal(journal) {}

protected:
    void Update() override {
        if (m_done) return;
        // Set before the new object is made, so that later updates return early and just one
        // object is spawned.
        m_done = true;
        GameObject::Create("spawned")->AddComponent<Recorder>(m_journal);
        // Written after the spawn on purpose: entries of the new object that stand before this one
        // must have come from inside AddComponent.
        m_journal->push_back("spawner.Update");
    }

private:
    Journal* m_journal;
    bool m_done = false;
};

// The new behaviour wakes in the middle of the Update phase but takes no part in the rest of that
// frame, not even in LateUpdate. The next frame gives it Start first and then a full round of
// hooks.
TEST_F(Lifecycle, ComponentAddedDuringUpdateWakesAtOnceAndStartsNextFrame) {
    GameObject::Create("spawner")->AddComponent<Spawner>(&journal);
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("spawned.Awake", "spawned.OnEnable", "spawner.Update"));
    Frames(1);
    EXPECT_THAT(Take(),
                ElementsAre("spawned.Start", "spawned.FixedUpdate", "spawned.Update", "spawned.LateUpdate"));
}

// Destroy only marks the object: its handle stays valid and its hooks run for one more frame. The
// child was never passed to Destroy but goes with its parent.
TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrame) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->GetTransform()->SetParent(parent->GetTransform());
    parent->AddComponent<Recorder>(&journal);
    child->AddComponent<LifeRecorder>(&journal);
    const Handle<GameObject> parentHandle(parent);
    const Handle<GameObject> childHandle(child);
    Frames(1);
    Take();

    Object::Destroy(parent);
    EXPECT_TRUE(parentHandle.IsValid());
    EXPECT_TRUE(parent->IsDestroyPending());
    Frames(1);
    // The whole subtree is disabled before any part of it gets OnDestroy, so an OnDisable hook can
    // still reach parents and children that are not torn down yet. The child shows no frame hooks
    // because LifeRecorder does not record them.
    EXPECT_THAT(Take(),
                ElementsAre("parent.FixedUpdate", "parent.Update", "parent.LateUpdate", "parent.OnDisable",
                            "child.OnDisable", "parent.OnDestroy", "child.OnDestroy"));
    EXPECT_FALSE(parentHandle.IsValid());
    EXPECT_FALSE(childHandle.IsValid());
}

TEST_F(Lifecycle, DelayedDestroyFollowsScaledTime) {
    GameObject* hero = GameObject::Create("hero");
    hero->AddComponent<LifeRecorder>(&journal);
    const Handle<GameObject> handle(hero);
    Object::Destroy(hero, 0.5f);
    // One frame short of the delay: 29/60 s is about 0.483 s, so the object must still be there.
    Frames(29);
    EXPECT_TRUE(handle.IsValid());
    Frames(1);  // 30 frames of 1/60 s make the half second
    EXPECT_FALSE(handle.IsValid());
    EXPECT_THAT(Take(),
                ElementsAre("hero.Awake", "hero.OnEnable", "hero.Start", "hero.OnDisable", "hero.OnDestroy"));
}

// No frame is run here: both hooks have been called and the handle is null by the time
// DestroyImmediate returns.
TEST_F(Lifecycle, DestroyImmediateRunsTheHooksAtOnce) {
    GameObject* hero = GameObject::Create("hero");
    hero->AddComponent<LifeRecorder>(&journal);
    const Handle<GameObject> handle(hero);
    Take();
    Object::DestroyImmediate(hero);
    EXPECT_THAT(Take(), ElementsAre("hero.OnDisable", "hero.OnDestroy"));
    EXPECT_FALSE(handle.IsValid());
}

// A component that never got Awake gets neither OnDisable nor OnDestroy, so the hooks stay paired
// and clean-up code never meets a state that was not set up.
TEST_F(Lifecycle, NeverActivatedObjectGetsNoDestroyHooks) {
    GameObject* hero = GameObject::Create("hero");
    hero->SetActive(false);
    hero->AddComponent<LifeRecorder>(&journal);
    Object::DestroyImmediate(hero);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(Lifecycle, DestroyingOneComponentLeavesTheObject) {
    GameObject* hero = GameObject::Create("hero");
    auto* recorder = hero->AddComponent<Recorder>(&journal);
    const Handle<Recorder> handle(recorder);
    Take();
    // The overload for a component also waits for the end of the frame, which is why Start and the
    // updates still come before OnDisable.
    Object::Destroy(recorder);
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("hero.Start", "hero.Update", "hero.LateUpdate", "hero.OnDisable",
                                    "hero.OnDestroy"));
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(hero->GetComponent<Recorder>(), nullptr);
    // The one component left is the Transform that every object starts with.
    EXPECT_EQ(hero->GetComponentCount(), 1u);
}

// Destroys another object immediately from its Update, and itself with it.
class Killer : public Behaviour {
public:
    Handle<GameObject> victim;

protected:
    void Update() override {
        // The victim has to go first: its handle is a member of this component, which goes away
        // with its own object in the next statement.
        Object::DestroyImmediate(victim.Get());
        Object::DestroyImmediate(GetGameObject());
    }
};

// Start runs for both objects before the Update phase, so victim.Start is recorded. The killer was
// created first and so updates first; by the time the loop reaches the victim, it is gone, and
// neither its Update nor its LateUpdate may run. The creation order of the two matters to this
// test.
TEST_F(Lifecycle, ObjectsDestroyedImmediatelyDuringUpdateAreSkippedSafely) {
    auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
    GameObject* victim = GameObject::Create("victim");
    victim->AddComponent<Recorder>(&journal);
    killer->victim = victim;
    Take();
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("victim.Start", "victim.OnDisable", "victim.OnDestroy"));
    Frames(1);
    EXPECT_THAT(Take(), IsEmpty());
}

class Thrower : public Behaviour {
protected:
    // Throws in each Update, so the number of logged exceptions equals the number of frames run.
    void Update() override { throw std::runtime_error("bad wave index"); }
};

// The boundary lies around each single hook call: hero comes after the thrower and still gets all
// its hooks. A throw does not disable the behaviour either, so two frames log two exceptions.
TEST_F(Lifecycle, ExceptionInAHookIsLoggedWithObjectAndHookAndTheFrameGoesOn) {
    LogCapture capture;
    GameObject::Create("wave manager")->AddComponent<Thrower>();
    GameObject::Create("hero")->AddComponent<Recorder>(&journal);
    Take();
    Frames(2);
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "Update of 'wave manager'"));
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "bad wave index"));
    EXPECT_EQ(capture.Count(LogLevel::Exception), 2);
    EXPECT_THAT(Take(), ElementsAre("hero.Start", "hero.Update", "hero.LateUpdate", "hero.FixedUpdate",
                                    "hero.Update", "hero.LateUpdate"));
}

// Overrides only Update; a subclass that adds nothing keeps running it.
class Mover : public Behaviour {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};
class FastMover : public Mover {};

// If the engine looked for overrides only in the most derived class, FastMover would seem to have
// no Update and the count would stay 0.
TEST_F(Lifecycle, InheritedOverridesStillRun) {
    auto* mover = GameObject::Create("mover")->AddComponent<FastMover>();
    Frames(3);
    EXPECT_EQ(mover->updates, 3);
}

// Shutdown runs the hooks one root after the other: the tree of parent is finished before other
// gets its OnDisable. The parent has no recorder and so leaves no entry. The engine can be used
// again afterwards, as the next object shows.
TEST_F(Lifecycle, ShutdownDestroysEverythingWithTheirHooksButResetIsSilent) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->GetTransform()->SetParent(parent->GetTransform());
    child->AddComponent<LifeRecorder>(&journal);
    GameObject::Create("other")->AddComponent<LifeRecorder>(&journal);
    Take();
    Engine::Get().Shutdown();
    EXPECT_THAT(Take(),
                ElementsAre("child.OnDisable", "child.OnDestroy", "other.OnDisable", "other.OnDestroy"));

    GameObject::Create("quiet")->AddComponent<LifeRecorder>(&journal);
    Take();
    // Reset must not call hooks. The fixture calls it in TearDown, when a test that kept its
    // journal in a local variable has already destroyed it, and a recorder would write through a
    // dangling pointer.
    Engine::Get().Reset();
    EXPECT_THAT(Take(), IsEmpty());
}

}  // namespace
}  // namespace engine::testing
