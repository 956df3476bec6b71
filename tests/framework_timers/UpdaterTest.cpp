// The shared per-frame updater: lazy creation, list rules shared with the event bus, and
// the pause rule (scaled, late, fixed-step and UI lists stop; unscaled ones run).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "framework/Updater.h"

namespace {

// Records which of its callbacks ran, in order, with the delta they received.
struct Recorder {
    // One letter per call: s scaled, u unscaled, i UI, l late, f fixed.
    std::vector<char> calls;
    // Late and fixed callbacks get no delta and add nothing here, so an index into this list need
    // not match the same index in calls.
    std::vector<float> deltas;
    void Scaled(float delta) {
        calls.push_back('s');
        deltas.push_back(delta);
    }
    void Unscaled(float delta) {
        calls.push_back('u');
        deltas.push_back(delta);
    }
    void UI(float delta) {
        calls.push_back('i');
        deltas.push_back(delta);
    }
    void Late() { calls.push_back('l'); }
    void Fixed() { calls.push_back('f'); }
    [[nodiscard]] int Count(char kind) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), kind));
    }
};

// The updater is reached through static functions, so its state could leak from one test to the
// next. Both SetUp and TearDown therefore drop it and reset the engine, and TearDown also restores
// the time scale. Callbacks are pairs of an object pointer and a member function. Assigning an
// empty value to recorder thus clears its records while the registrations that point to it stay
// valid.
class UpdaterTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Get().Reset();
        Updater::UpdaterDeinit();
    }
    void TearDown() override {
        Updater::UpdaterDeinit();
        engine::Time::SetTimeScale(1.0f);
        engine::Engine::Get().Reset();
    }
    static void Frames(int count) { engine::Engine::Get().Tick(count); }

    Recorder recorder;
};

// The first add creates the object and the second must find and reuse it, hence the count of one.
// It lives in the DontDestroyOnLoad scene, apart from the scenes that get loaded and unloaded.
TEST_F(UpdaterTest, FirstAddMakesOneKeptUpdaterObject) {
    EXPECT_EQ(engine::GameObject::Find("updater"), nullptr);

    Updater::AddUpdate("a", {&recorder, &Recorder::Scaled}, false);
    Updater::AddLateUpdate({&recorder, &Recorder::Late});

    engine::GameObject* object = engine::GameObject::Find("updater");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(engine::GameObject::CountWithName("updater", true), 1);
    EXPECT_EQ(object->GetScene()->GetName(), "DontDestroyOnLoad");
    EXPECT_EQ(Updater::GetUpdater(), object->GetComponent<Updater>());
}

// Removal must check for an existing updater without going through the creating path, so a
// clean-up call made early or late leaves no object behind.
TEST_F(UpdaterTest, RemovalsBeforeAnyAddMakeNoUpdater) {
    Updater::RemoveUpdateUI({&recorder, &Recorder::UI});
    Updater::RemoveUpdate("a", {&recorder, &Recorder::Scaled});
    Updater::RemoveLateUpdate({&recorder, &Recorder::Late});
    Updater::RemoveFixedUpdate({&recorder, &Recorder::Fixed});
    Frames(1);

    EXPECT_EQ(engine::GameObject::CountWithName("updater", true), 0);
}

TEST_F(UpdaterTest, ListsDeliverTheirDeltasInOrderEachFrame) {
    engine::Time::SetTimeScale(0.5f);
    Updater::AddUpdate("u", {&recorder, &Recorder::Unscaled}, true);
    Updater::AddUpdate("s", {&recorder, &Recorder::Scaled}, false);
    Updater::AddUpdateUI({&recorder, &Recorder::UI}, false);
    Updater::AddLateUpdate({&recorder, &Recorder::Late});
    Frames(1);  // the updater starts and joins the phases
    // The starting frame is discarded so that the checks below see exactly one complete frame.
    recorder = {};

    Frames(1);

    // No fixed step is owed after a single half-speed frame of 1/60 s at most once, so
    // only the per-frame lists are checked in order here.
    std::vector<char> perFrame;
    for (char call : recorder.calls) {
        if (call != 'f') perFrame.push_back(call);
    }
    EXPECT_EQ(perFrame, (std::vector<char>{'u', 's', 'i', 'l'}));
    // Indexes 0 to 2 belong to u, s and i even if a fixed step ran, because fixed calls store no
    // delta. At 1/60 s a frame and half speed, the unscaled list gets 1/60 s and the other two get
    // 1/120 s.
    EXPECT_FLOAT_EQ(recorder.deltas[0], engine::Time::UnscaledDeltaTime());
    EXPECT_FLOAT_EQ(recorder.deltas[1], engine::Time::UnscaledDeltaTime() * 0.5f);
    EXPECT_FLOAT_EQ(recorder.deltas[2], engine::Time::UnscaledDeltaTime() * 0.5f);
}

// Both UI registrations record the same letter, so only the number tells them apart: 10 in ten
// paused frames means one of them ran, 20 after the pause means both did. The pause is a flag of
// the updater and does not depend on the time scale, which stays at 1 here.
TEST_F(UpdaterTest, PauseStopsScaledLateFixedAndUIListsWhileUnscaledOnesRun) {
    Updater::AddUpdate("u", {&recorder, &Recorder::Unscaled}, true);
    Updater::AddUpdateUI({&recorder, &Recorder::UI}, true);
    Updater::AddUpdate("s", {&recorder, &Recorder::Scaled}, false);
    Updater::AddUpdateUI({&recorder, &Recorder::UI}, false);
    Updater::AddLateUpdate({&recorder, &Recorder::Late});
    Updater::AddFixedUpdate({&recorder, &Recorder::Fixed});
    Frames(10);
    // This shows that fixed steps do fall within ten frames, so the zero counted during the pause
    // comes from the pause.
    EXPECT_GT(recorder.Count('f'), 0);

    Updater::GamePaused = true;
    recorder = {};
    Frames(10);

    EXPECT_EQ(recorder.Count('u'), 10);
    EXPECT_EQ(recorder.Count('i'), 10);  // only the unscaled UI callback
    EXPECT_EQ(recorder.Count('s'), 0);
    EXPECT_EQ(recorder.Count('l'), 0);
    EXPECT_EQ(recorder.Count('f'), 0);

    Updater::GamePaused = false;
    recorder = {};
    Frames(10);
    EXPECT_EQ(recorder.Count('s'), 10);
    EXPECT_EQ(recorder.Count('i'), 20);
    EXPECT_EQ(recorder.Count('l'), 10);
    EXPECT_GT(recorder.Count('f'), 0);
}

TEST_F(UpdaterTest, ScaledCallbackAddedWhilePausedFirstRunsAfterThePause) {
    // The updater is created and given a frame before the pause, so its own start cannot explain a
    // missing call below.
    Updater::GetUpdater();
    Frames(1);
    Updater::GamePaused = true;
    Updater::AddUpdate("s", {&recorder, &Recorder::Scaled}, false);
    Updater::AddUpdate("u", {&recorder, &Recorder::Unscaled}, true);

    Frames(1);
    EXPECT_EQ(recorder.calls, std::vector<char>{'u'});

    // The scaled callback misses six paused frames in all. The single call after the pause shows
    // that missed frames are not made up for.
    Frames(5);
    Updater::GamePaused = false;
    Frames(1);
    EXPECT_EQ(recorder.Count('s'), 1);
}

TEST_F(UpdaterTest, PauseQueryIsAskedAgainForEachList) {
    // A scaled callback that pauses the game holds back the UI list of the same frame.
    struct Pauser {
        bool* flag;
        void Step(float) { *flag = true; }
    } pauser{&Updater::GamePaused.Get()};
    Updater::AddUpdate("p", {&pauser, &Pauser::Step}, false);
    Updater::AddUpdateUI({&recorder, &Recorder::UI}, false);
    // In the first frame the scaled list runs before the UI list and sets the flag. Had the pause
    // been read just once per frame, the UI callback would have run once before being stopped.
    Frames(3);

    EXPECT_EQ(recorder.Count('i'), 0);
}

// The list keeps duplicates and does not merge them, so every add needs its own remove. A caller
// that adds twice and removes once goes on being called once a frame.
TEST_F(UpdaterTest, AddedTwiceRunsTwiceAndRemoveTakesOneOut) {
    const Updater::FrameCallback callback{&recorder, &Recorder::UI};
    Updater::AddUpdateUI(callback, false);
    Updater::AddUpdateUI(callback, false);
    Frames(2);
    recorder = {};
    Frames(1);
    EXPECT_EQ(recorder.Count('i'), 2);

    Updater::RemoveUpdateUI(callback);
    recorder = {};
    Frames(1);
    EXPECT_EQ(recorder.Count('i'), 1);
}

TEST_F(UpdaterTest, RemoveThenAddInOneSequenceLeavesItRegisteredOnce) {
    // What a scroll view does when a drag ends, whether or not it was registered before.
    const Updater::FrameCallback callback{&recorder, &Recorder::UI};
    // The first removal finds nothing and must be harmless. No frame passes between the rounds, so
    // each later removal has to match an add that has not been delivered yet; otherwise three
    // registrations would pile up.
    for (int drag = 0; drag < 3; ++drag) {
        Updater::RemoveUpdateUI(callback);
        Updater::AddUpdateUI(callback, false);
    }
    Frames(2);
    recorder = {};
    Frames(1);

    EXPECT_EQ(recorder.Count('i'), 1);
}

// RemoveUpdate takes no flag for scaled or unscaled, so it has to find the callback in whichever
// of the two lists holds it.
TEST_F(UpdaterTest, RemoveUpdateTakesOutAnUnscaledCallback) {
    const Updater::FrameCallback callback{&recorder, &Recorder::Unscaled};
    Updater::AddUpdate("u", callback, true);
    Updater::RemoveUpdate("u", callback);
    Frames(3);

    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(UpdaterTest, ChangesDuringADeliveryTakeEffectNextFrame) {
    struct SelfRemover {
        Recorder* recorder;
        int calls = 0;
        void Step(float) {
            ++calls;
            // The callback changes the very list that is being delivered. The delivery must
            // survive this without skipping or repeating entries.
            Updater::RemoveUpdate("r", {this, &SelfRemover::Step});
            Updater::AddUpdate("s", {recorder, &Recorder::Scaled}, false);
        }
    } remover{&recorder};
    Updater::AddUpdate("r", {&remover, &SelfRemover::Step}, false);
    Frames(1);

    EXPECT_EQ(remover.calls, 1);
    EXPECT_EQ(recorder.Count('s'), 0);  // added during the delivery: not called in it
    Frames(1);
    // The count stays at 1 because the removal holds from this frame on. The added callback was
    // therefore registered just once and runs once.
    EXPECT_EQ(remover.calls, 1);
    EXPECT_EQ(recorder.Count('s'), 1);
}

TEST_F(UpdaterTest, ClockAccessorsReadTheEngineClock) {
    // At half speed the scaled and unscaled values differ, so an accessor that read the wrong
    // clock would fail. Reading the time must not create the updater either, as the last check
    // shows.
    engine::Time::SetTimeScale(0.5f);
    Frames(3);

    EXPECT_FLOAT_EQ(Updater::delta(), engine::Time::DeltaTime());
    EXPECT_FLOAT_EQ(Updater::deltaIgnoreTime(), engine::Time::UnscaledDeltaTime());
    EXPECT_FLOAT_EQ(Updater::AliveTime(), engine::Time::GetTime());
    EXPECT_FLOAT_EQ(Updater::unscaleAliveTime(), engine::Time::UnscaledTime());
    EXPECT_EQ(engine::GameObject::CountWithName("updater", true), 0);
}

TEST_F(UpdaterTest, ADestroyedUpdaterIsMadeAgainByTheNextAdd) {
    Updater::AddUpdate("s", {&recorder, &Recorder::Scaled}, false);
    engine::Object::DestroyImmediate(engine::GameObject::Find("updater"));
    // The updater is gone but was used before, so this call must not reach through a stale
    // reference, nor bring the object back.
    Updater::RemoveUpdate("s", {&recorder, &Recorder::Scaled});  // nothing to remove from

    Updater::AddUpdate("s", {&recorder, &Recorder::Scaled}, false);
    Frames(1);

    EXPECT_EQ(engine::GameObject::CountWithName("updater", true), 1);
    // One call means that the new updater began with empty lists. Had the old registration been
    // carried over, the callback would have run twice.
    EXPECT_EQ(recorder.Count('s'), 1);
}

}  // namespace
