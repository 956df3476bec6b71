// Tools::Timer: progress and completion on real or game time, pauses (by the owner and
// by the application going to the background), repeats, and callbacks kept across starts.
#include <gtest/gtest.h>

#include <vector>

#include "SteppedFrameTest.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/ToolsTimer.h"

namespace {

using engine::Handle;
using engine::LogCapture;
using engine::LogLevel;

using ToolsTimerTest = SteppedFrameTest;

// The fixture steps the clock by 0.1 s a frame, so 30 frames make 3 s and carry the timer well
// past its 2 s target. Started with default flags, the timer runs on real time and destroys its
// object when it ends, so from then on only the handle may be asked about it.
TEST_F(ToolsTimerTest, ProgressRisesToOneAndCompletionComesOnlyOncePastTheTarget) {
    Tools::Timer* timer = Tools::Timer::createTimer("tips");
    Handle<Tools::Timer> handle(timer);
    std::vector<float> progress;
    int completed = 0;
    int completedAtFrame = 0;
    timer->startTiming(
        2.0f,
        [&] {
            ++completed;
            completedAtFrame = engine::Time::FrameCount();
        },
        [&](float t) { progress.push_back(t); });

    // Nothing ticks between the start and this reading, so the difference taken below counts whole
    // frames since the start.
    const int startFrame = engine::Time::FrameCount();
    Frames(30);

    ASSERT_FALSE(progress.empty());
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(completed, 1);
    // At exactly 2 s (frame 20 after the start) the target is reached, not passed.
    EXPECT_EQ(completedAtFrame - startFrame, 21);
    EXPECT_FALSE(handle.IsValid());  // destroyed when it ended
}

// With the scale at 0, 15 frames add 1.5 s of real time and no game time. The fourth argument of
// startTiming picks the clock: the default follows real time, false follows game time. Each timer
// destroys itself on completion, so the results are kept in local flags and not read from the
// timers.
TEST_F(ToolsTimerTest, RealTimeRunsThroughAPausedGameButGameTimeDoesNot) {
    engine::Time::SetTimeScale(0.0f);
    Tools::Timer* real = Tools::Timer::createTimer("real");
    Tools::Timer* game = Tools::Timer::createTimer("game");
    bool realDone = false;
    bool gameDone = false;
    real->startTiming(1.0f, [&] { realDone = true; });
    game->startTiming(
        1.0f, [&] { gameDone = true; }, {}, false);

    Frames(15);
    EXPECT_TRUE(realDone);
    EXPECT_FALSE(gameDone);

    engine::Time::SetTimeScale(1.0f);
    Frames(15);
    EXPECT_TRUE(gameDone);
}

// The frame count keeps rising in the background, so the 50 paused frames are simply added to the
// usual 21. The run of 5 + 50 + 40 = 95 frames leaves room for completion at frame 71.
TEST_F(ToolsTimerTest, BackgroundPauseDelaysCompletionByItsLength) {
    Tools::Timer* timer = Tools::Timer::createTimer("tips");
    int completedAtFrame = 0;
    timer->startTiming(2.0f, [&] { completedAtFrame = engine::Time::FrameCount(); });
    const int startFrame = engine::Time::FrameCount();

    Frames(5);
    engine::Application::NotifyPause(true);
    Frames(50);  // five seconds in the background
    engine::Application::NotifyPause(false);
    Frames(40);

    EXPECT_EQ(completedAtFrame - startFrame, 21 + 50);
}

// The return from the background may resume only what the background itself had paused. One timer
// here was never started and the other was paused by its owner. The 20 frames afterwards make 2 s,
// enough for the 0.5 s timer to complete if it had been resumed by mistake.
TEST_F(ToolsTimerTest, ComingBackFromTheBackgroundStartsNoTimerThatWasNotRunning) {
    Tools::Timer* idle = Tools::Timer::createTimer("idle");
    Tools::Timer* held = Tools::Timer::createTimer("held");
    Handle<Tools::Timer> idleHandle(idle);
    bool heldDone = false;
    held->startTiming(0.5f, [&] { heldDone = true; });
    held->pauseTimer();

    engine::Application::NotifyPause(true);
    Frames(3);
    engine::Application::NotifyPause(false);
    Frames(20);

    EXPECT_TRUE(idleHandle.IsValid());
    EXPECT_FALSE(idle->isTimer);
    EXPECT_FALSE(heldDone);
    EXPECT_FALSE(held->isTimer);
}

// After 5 frames, 0.5 s of the 1 s target is used. The pause then lasts 10 frames, as long as the
// whole target, so counting it would leave nothing. Three more frames take off 0.3 s, which leaves
// 0.2 s.
TEST_F(ToolsTimerTest, OwnerPauseAndContinueShiftTheCountdown) {
    Tools::Timer* timer = Tools::Timer::createTimer("t");
    timer->startTiming(1.0f, {}, {}, true, false, false);
    Frames(5);
    timer->pauseTimer();
    Frames(10);
    EXPECT_NEAR(timer->GetLeftTime(), 0.5f, 1e-4f);

    timer->connitueTimer();
    Frames(3);
    EXPECT_NEAR(timer->GetLeftTime(), 0.2f, 1e-4f);
}

TEST_F(ToolsTimerTest, PausingOrContinuingAnEndedTimerOnlyWarns) {
    Tools::Timer* timer = Tools::Timer::createTimer("t");
    // The last argument, false, keeps the object after the end, so the ended timer can still be
    // called.
    timer->startTiming(0.1f, {}, {}, true, false, false);
    Frames(5);
    ASSERT_TRUE(timer->isEnd);

    LogCapture capture;
    timer->pauseTimer();
    timer->connitueTimer();

    // Both texts say that the timing has ended, and the second adds that it has to be started
    // again.
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "计时已经结束！"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "计时已经结束！请从新计时！"));
    EXPECT_FALSE(timer->isTimer);

    timer->isLog = false;
    // The warnings captured so far must be dropped first, or the zero count below would fail even
    // with logging off.
    capture.Clear();
    timer->pauseTimer();
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
}

// Five periods of 0.45 s take 2.25 s. Even if each is rounded up to whole frames, 5 x 0.5 s, they
// still fit the 2.5 s run. Repeating overrides the default destruction at the end, so the handle
// stays valid.
TEST_F(ToolsTimerTest, RepeatingTimerCompletesEachPeriodAndKeepsItsObject) {
    Tools::Timer* timer = Tools::Timer::createTimer("t");
    Handle<Tools::Timer> handle(timer);
    int completed = 0;
    timer->startTiming(
        0.45f, [&] { ++completed; }, {}, true, true);

    Frames(25);

    EXPECT_EQ(completed, 5);
    EXPECT_TRUE(handle.IsValid());
}

TEST_F(ToolsTimerTest, StartWithoutCallbacksKeepsTheEarlierOnes) {
    Tools::Timer* timer = Tools::Timer::createTimer("t");
    int completed = 0;
    int updates = 0;
    timer->startTiming(
        0.15f, [&] { ++completed; }, [&](float) { ++updates; }, true, false, false);
    Frames(5);
    ASSERT_EQ(completed, 1);

    // Clearing the count shows that the update callback runs in the second round too. That start
    // uses the default flags, so the timer is not touched again after it.
    updates = 0;
    timer->startTiming(0.15f);
    Frames(5);

    EXPECT_EQ(completed, 2);
    EXPECT_GT(updates, 0);
}

TEST_F(ToolsTimerTest, ChangedTargetAndLeftTime) {
    Tools::Timer* timer = Tools::Timer::createTimer("t");
    timer->startTiming(1.0f);
    Frames(4);
    // The argument is added to the target and does not replace it: 1 + 1 = 2 s, less 0.5 s elapsed
    // after five frames, leaves 1.5 s. A replaced target would leave 0.5 s.
    timer->changeTargetTime(1.0f);
    Frames(1);

    EXPECT_NEAR(timer->GetLeftTime(), 1.5f, 1e-4f);
    // This takes the target below the time already elapsed, and the time left then reads 0 and not
    // a negative number.
    timer->changeTargetTime(-5.0f);
    EXPECT_FLOAT_EQ(timer->GetLeftTime(), 0.0f);
}

}  // namespace
