// Timer::Timer and its manager: game time versus real time, registration during a frame,
// loops, pause and resume, cancel rules and owners that go away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SteppedFrameTest.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "framework/Timer.h"
#include "framework/TimerManager.h"

namespace {

using TimerRegistryTest = SteppedFrameTest;

// The first registration creates the manager on demand, without waiting for a frame, and the
// second one finds it. It sits in the kept scene, so it survives a scene change.
TEST_F(TimerRegistryTest, RegisteringMakesOneKeptManager) {
    Timer::Timer::Register(1.0f, [] {});
    Timer::Timer::Register(1.0f, [] {});

    // Asserted and not just expected, because the next line uses the found object without a null
    // check.
    ASSERT_EQ(engine::GameObject::CountWithName("TimerManager", true), 1);
    EXPECT_EQ(engine::GameObject::Find("TimerManager")->GetScene()->GetName(), "DontDestroyOnLoad");
}

TEST_F(TimerRegistryTest, ManagerPlacedInTheSceneIsUsed) {
    engine::GameObject* placed = engine::GameObject::Create("Timers");
    auto* manager = placed->AddComponent<Timer::TimerManager>();
    // Gives the placed manager a frame to come alive before the first registration looks for one.
    Frames(1);

    Timer::Timer::Register(1.0f, [] {});
    // A new timer waits until the manager's next step takes it in, so it counts as running only
    // after this frame.
    Frames(1);

    EXPECT_EQ(engine::GameObject::CountWithName("TimerManager", true), 0);
    EXPECT_EQ(manager->RunningCount(), 1);
}

TEST_F(TimerRegistryTest, GameTimeTimerWaitsOutAPauseWhileARealTimeOneFires) {
    engine::Time::SetTimeScale(0.0f);
    bool gameFired = false;
    bool realFired = false;
    Timer::Timer::Register(0.5f, [&] { gameFired = true; });
    // The arguments after the duration are the completion, update and cancel callbacks, then
    // looping and real time; later tests add an owner and whether a cancel also completes. Here
    // only the real-time flag is set.
    Timer::Timer::Register(
        0.5f, [&] { realFired = true; }, {}, {}, false, true);

    // Twenty frames are 2 s of real time, well past 0.5 s, while the game clock stands still.
    Frames(20);
    EXPECT_TRUE(realFired);
    EXPECT_FALSE(gameFired);

    engine::Time::SetTimeScale(1.0f);
    Frames(10);
    EXPECT_TRUE(gameFired);
}

TEST_F(TimerRegistryTest, TimerRegisteredDuringAManagerStepFirstUpdatesNextFrame) {
    std::vector<int> updatedAt;
    Timer::Timer::Ptr inner;
    // Shorter than one 0.1 s frame, so it fires in the very first step and registers the inner
    // timer while the manager is stepping.
    Timer::Timer::Register(0.05f, [&] {
        inner = Timer::Timer::Register(
            10.0f, [] {}, [&](float) { updatedAt.push_back(engine::Time::FrameCount()); });
    });
    Frames(1);
    const int registeredIn = engine::Time::FrameCount();
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(updatedAt.empty());

    Frames(1);
    // Comparing the whole list shows both that the first update came one frame later and that
    // there was just one.
    EXPECT_EQ(updatedAt, std::vector<int>{registeredIn + 1});
}

TEST_F(TimerRegistryTest, LoopedTimerFiresOncePerSecondAndIsNeverDone) {
    int fired = 0;
    auto timer = Timer::Timer::Register(
        1.0f, [&] { ++fired; }, {}, {}, true, true);

    // 3.5 s holds three full seconds; the spare half second keeps rounding in the summed frame
    // times from changing the count.
    Frames(35);

    EXPECT_EQ(fired, 3);
    EXPECT_FALSE(timer->isDone());
}

TEST_F(TimerRegistryTest, CompletionCallbacksRunInOrderAndTheTimerLeaves) {
    std::vector<std::string> calls;
    // The timer is already marked as completed when its callback runs; otherwise "?" would be
    // logged.
    auto timer = Timer::Timer::Register(
        0.3f, [&](Timer::Timer& fired) { calls.push_back(fired.isCompleted ? "with timer" : "?"); }, {}, {},
        false, true);
    auto plain = Timer::Timer::Register(
        0.3f, [&] { calls.push_back("plain"); }, {}, {}, false, true);
    Frames(10);

    // Both timers run out in the same frame, and their callbacks follow the order of registration.
    EXPECT_EQ(calls, (std::vector<std::string>{"with timer", "plain"}));
    EXPECT_TRUE(timer->isDone());
    // A full second has passed, yet the elapsed time stops at the duration of 0.3 s.
    EXPECT_FLOAT_EQ(timer->GetTimeElapsed(), 0.3f);
    EXPECT_EQ(engine::GameObject::Find("TimerManager")->GetComponent<Timer::TimerManager>()->RunningCount(),
              0);
}

// The timer runs for 0.5 s, rests for 1.0 s and then needs another 0.5 s. Four frames after
// resuming it has 0.9 s and is silent; three more bring it to 1.2 s and past its end.
TEST_F(TimerRegistryTest, PauseDelaysTheFireTime) {
    bool fired = false;
    auto timer = Timer::Timer::Register(
        1.0f, [&] { fired = true; }, {}, {}, false, true);
    Frames(5);
    Timer::Timer::Pause(timer);
    const float elapsedAtPause = timer->GetTimeElapsed();
    Frames(10);
    EXPECT_FLOAT_EQ(timer->GetTimeElapsed(), elapsedAtPause);
    EXPECT_FALSE(fired);

    Timer::Timer::Resume(timer);
    Frames(4);
    EXPECT_FALSE(fired);
    Frames(3);
    EXPECT_TRUE(fired);
    // The pause moves the fire time from 1.0 to 2.0; the tolerance of 0.11 allows for about one
    // frame.
    EXPECT_NEAR(timer->GetFireTime(), 2.0f, 0.11f);
}

// Cancelling calls the cancel callback first and then, if asked for, the completion. Once a timer
// has completed, a cancel calls neither, so the third row shows a single completion and no
// "cancel".
TEST_F(TimerRegistryTest, CancelRules) {
    struct Row {
        const char* name;
        bool completeWhenCancelled;
        bool completeFirst;
        std::vector<std::string> expected;
    };
    const Row rows[] = {
        {"plain cancel", false, false, {"cancel"}},
        {"cancel that completes", true, false, {"cancel", "complete", "complete with timer"}},
        {"cancel after completion", true, true, {"complete", "complete with timer"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> calls;
        // Both completion forms share one timer through the cancel callback's capture.
        auto timer = Timer::Timer::Register(
            0.2f,
            [&](Timer::Timer&) {
                // One callback logs both entries, so they appear as a pair or not at all.
                calls.push_back("complete");
                calls.push_back("complete with timer");
            },
            {}, [&] { calls.push_back("cancel"); }, false, true, nullptr, row.completeWhenCancelled);
        // 0.5 s is past the 0.2 s duration, so the timer completes before the cancel. In the other
        // rows the cancel comes before any frame has run.
        if (row.completeFirst) Frames(5);
        Timer::Timer::Cancel(timer);
        Timer::Timer::Cancel(timer);  // a second cancel calls nothing
        Frames(5);

        EXPECT_EQ(calls, row.expected);
        EXPECT_TRUE(timer->isDone());
    }
}

TEST_F(TimerRegistryTest, CancelFreezesTheElapsedTime) {
    auto timer = Timer::Timer::Register(
        1.0f, [] {}, {}, {}, false, true);
    Frames(3);
    timer->Cancel();
    Frames(3);

    EXPECT_TRUE(timer->isCancelled());
    // Six frames have passed, but the value stays at the three frames of 0.1 s before the cancel.
    EXPECT_NEAR(timer->GetTimeElapsed(), 0.3f, 1e-4f);
    // Past its fire time any timer reports its whole duration.
    Frames(10);
    EXPECT_FLOAT_EQ(timer->GetTimeElapsed(), 1.0f);
}

// Both callbacks set the same flag, so it stays false only if the timer neither completes nor
// reports a cancel. Losing the owner still counts as done.
TEST_F(TimerRegistryTest, OwnerDestroyedStopsTheTimerSilently) {
    engine::GameObject* owner = engine::GameObject::Create("Skill");
    engine::Component* component = owner->GetTransform();  // any component serves as owner
    bool called = false;
    auto timer = Timer::Timer::Register(
        0.5f, [&] { called = true; }, {}, [&] { called = true; }, false, true, component);
    // Takes effect at once, so the owner is gone before the manager's first step with this timer.
    engine::Object::DestroyImmediate(owner);
    Frames(10);

    EXPECT_TRUE(timer->isOwnerDestroyed());
    EXPECT_TRUE(timer->isDone());
    EXPECT_FALSE(called);
}

TEST_F(TimerRegistryTest, CancelAllCancelsRunningTimersAndDropsWaitingOnes) {
    int cancelled = 0;
    auto running = Timer::Timer::Register(
        5.0f, [] {}, {}, [&] { ++cancelled; });
    // Moves the first timer into the running list; the second is registered after this frame and
    // is still waiting when everything is cancelled.
    Frames(1);
    auto waiting = Timer::Timer::Register(
        5.0f, [] {}, {}, [&] { ++cancelled; });

    Timer::Timer::CancelAllRegisteredTimers();
    // 10 s is twice the duration, so a timer that had survived would have completed by now.
    Frames(100);

    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(running->isCancelled());
    // Waiting timers are discarded without being cancelled, so their cancel callback does not run
    // and the count stays at 1.
    EXPECT_FALSE(waiting->isCancelled());
    EXPECT_FALSE(waiting->isDone());  // dropped: never updated again
}

TEST_F(TimerRegistryTest, RatiosAndRemainingTime) {
    auto timer = Timer::Timer::Register(
        2.0f, [] {}, {}, {}, false, true);
    // Five frames are 0.5 s of the 2.0 s: 1.5 s remain, and the ratios are 0.5 / 2.0 = 0.25 and
    // 0.75.
    Frames(5);

    EXPECT_NEAR(timer->GetTimeElapsed(), 0.5f, 1e-4f);
    EXPECT_NEAR(timer->GetTimeRemaining(), 1.5f, 1e-4f);
    EXPECT_NEAR(timer->GetRatioComplete(), 0.25f, 1e-4f);
    EXPECT_NEAR(timer->GetRatioRemaining(), 0.75f, 1e-4f);
    // Near zero because the timer has already been updated in this frame and the clock stands
    // still between frames.
    EXPECT_NEAR(timer->GetTimeDelta(), 0.0f, 1e-4f);
}

}  // namespace
