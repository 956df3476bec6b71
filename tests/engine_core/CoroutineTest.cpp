// Resumable routines on the stepped clock: each wait resumes at an exact frame; routines
// stop by handle, by name, all at once, and with their behaviour.
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineFixture.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace engine::testing {

// Notes the frame count at each step of its routines.
class RoutineHost : public Behaviour {
public:
    // Frame numbers in the order the steps ran; two routines resumed in one frame leave the same
    // number twice.
    std::vector<int> frames;
    bool flag = false;
    // Must be set before a Guarded routine starts, because the routine copies the pointer when its
    // body begins.
    bool* destroyedLocal = nullptr;

    void Note() { frames.push_back(Time::FrameCount()); }

    // Notes count + 1 times: once at the start and once after each wait. Frames(2) started at
    // frame 0 gives 0, 1, 2.
    Coroutine Frames(int count) {
        Note();
        for (int i = 0; i < count; ++i) {
            co_await NextFrame{};
            Note();
        }
    }
    Coroutine NullYield() {
        co_await nullptr;
        Note();
    }
    Coroutine Seconds(float seconds) {
        co_await WaitForSeconds{seconds};
        Note();
    }
    Coroutine Realtime(float seconds) {
        co_await WaitForSecondsRealtime{seconds};
        Note();
    }
    Coroutine Until() {
        co_await WaitUntil{[this] { return flag; }};
        Note();
    }
    Coroutine While() {
        // Waits on the opposite condition of Until, so both routines resume for the same change of
        // the flag.
        co_await WaitWhile{[this] { return !flag; }};
        Note();
    }
    Coroutine Outer() {
        Note();
        co_await Frames(2);
        Note();
    }
    // Marks the flag when its frame is destroyed, finished or not.
    Coroutine Guarded() {
        // A local of the routine lives in the routine's frame, so its destructor runs when that
        // frame is destroyed, even in the middle of a wait. This is how the tests see that a stop
        // frees the frame.
        struct Mark {
            bool* flag;
            ~Mark() {
                if (flag) *flag = true;
            }
        } mark{destroyedLocal};
        // Has no end of its own, so the mark can be set only by stopping the routine.
        for (;;) {
            co_await NextFrame{};
            Note();
        }
    }
    Coroutine Failing() {
        // Waits once first, so that the exception is thrown while the engine steps a frame and not
        // inside the StartCoroutine call.
        co_await NextFrame{};
        throw std::runtime_error("boss entrance step missing");
    }
    Coroutine Show() {
        co_await WaitForSeconds{1.0f};
        Note();
    }
};

class EndOfFrameProbe : public Behaviour {
public:
    Journal* journal = nullptr;
    Coroutine AtEnd() {
        co_await WaitForEndOfFrame{};
        journal->push_back("end of frame " + std::to_string(Time::FrameCount()));
        co_await WaitForEndOfFrame{};
        journal->push_back("end of frame " + std::to_string(Time::FrameCount()));
    }

protected:
    void LateUpdate() override { journal->push_back("LateUpdate " + std::to_string(Time::FrameCount())); }
};

ENGINE_COMPONENT(RoutineHost, Behaviour);
// Lists Show as a method that can be started by its name as text. The tests start it with just
// "Show".
ENGINE_METHODS(RoutineHost, Show);

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Routines : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The base set-up comes first. The frame numbers expected below count from 0, where the
        // host is created.
        host = GameObject::Create("host")->AddComponent<RoutineHost>();
    }
    RoutineHost* host = nullptr;
};

TEST_F(Routines, NextFrameAndNullResumeOnTheFollowingFrames) {
    host->StartCoroutine(host->Frames(2));
    EXPECT_THAT(host->frames, ElementsAre(0));  // ran at once up to its first wait
    // One frame more than the routine needs: frame 3 must add nothing.
    Frames(3);
    EXPECT_THAT(host->frames, ElementsAre(0, 1, 2));
    host->frames.clear();
    host->StartCoroutine(host->NullYield());
    Frames(1);
    EXPECT_THAT(host->frames, ElementsAre(4));
}

TEST_F(Routines, WaitForSecondsFollowsScaledTime) {
    host->StartCoroutine(host->Seconds(1.0f));
    // One second is 60 frames. Stopping at 59 first catches a wait that ends a frame early.
    Frames(59);
    EXPECT_THAT(host->frames, IsEmpty());
    Frames(1);
    EXPECT_THAT(host->frames, ElementsAre(60));

    host->frames.clear();
    Time::SetTimeScale(0.0f);
    host->StartCoroutine(host->Seconds(0.5f));
    // Runs from frame 60 to 160 with game time standing still, so none of the 0.5 seconds has
    // passed afterwards.
    Frames(100);
    EXPECT_THAT(host->frames, IsEmpty());
    Time::SetTimeScale(0.5f);
    Frames(60);
    // At half speed 0.5 seconds of game time take 60 frames, and 160 + 60 = 220.
    EXPECT_THAT(host->frames, ElementsAre(220));
}

TEST_F(Routines, WaitForSecondsRealtimeIgnoresTheTimeScale) {
    Time::SetTimeScale(0.0f);
    host->StartCoroutine(host->Realtime(0.5f));
    Frames(30);
    EXPECT_THAT(host->frames, ElementsAre(30));
}

TEST_F(Routines, WaitForEndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    Journal journal;
    auto* probe = GameObject::Create("probe")->AddComponent<EndOfFrameProbe>();
    probe->journal = &journal;
    // Gets the probe through its first frame before the routine starts, so the lines checked begin
    // with frame 2.
    Frames(1);
    journal.clear();
    probe->StartCoroutine(probe->AtEnd());
    Frames(2);
    // The second wait is entered at the end of frame 2 and must not be met by that same moment; it
    // resumes at the end of frame 3.
    EXPECT_THAT(journal, ElementsAre("LateUpdate 2", "end of frame 2", "LateUpdate 3", "end of frame 3"));
}

TEST_F(Routines, WaitUntilAndWaitWhileCheckEveryFrame) {
    host->StartCoroutine(host->Until());
    host->StartCoroutine(host->While());
    Frames(5);
    EXPECT_THAT(host->frames, IsEmpty());
    host->flag = true;
    Frames(1);
    EXPECT_THAT(host->frames, ElementsAre(6, 6));

    host->frames.clear();
    host->StartCoroutine(host->Until());  // already true: no wait at all
    EXPECT_THAT(host->frames, ElementsAre(6));
}

TEST_F(Routines, AwaitingANestedRoutineRunsItToItsEnd) {
    host->StartCoroutine(host->Outer());
    Frames(3);
    // Outer at 0, nested at 0, 1, 2, outer again at 2 right after the nested one ends.
    EXPECT_THAT(host->frames, ElementsAre(0, 0, 1, 2, 2));
}

TEST_F(Routines, StopByHandleNameAndAllDestroysTheirFrames) {
    bool destroyed = false;
    host->destroyedLocal = &destroyed;
    const CoroutineHandle handle = host->StartCoroutine(host->Guarded());
    Frames(2);
    EXPECT_TRUE(host->IsCoroutineRunning(handle));
    host->StopCoroutine(handle);
    // True right after the call, with no frame in between: stopping destroys the routine's frame
    // at once.
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(host->IsCoroutineRunning(handle));

    destroyed = false;
    host->StartCoroutine("guard", host->Guarded());
    // An unknown name is no error and leaves the running routine alone.
    host->StopCoroutine("other");
    EXPECT_FALSE(destroyed);
    host->StopCoroutine("guard");
    EXPECT_TRUE(destroyed);

    destroyed = false;
    host->StartCoroutine(host->Guarded());
    host->StopAllCoroutines();
    EXPECT_TRUE(destroyed);
    host->frames.clear();
    Frames(2);
    EXPECT_THAT(host->frames, IsEmpty());
}

// Ended routines leave their records for the next starts: a reused record carries
// nothing of the routine before (its name, its wait, its due time).
TEST_F(Routines, ARoutineStartedAfterOthersEndedStartsAfresh) {
    host->flag = true;
    // The flag is already true, so these five run to their end without waiting and leave records
    // that once bore the name "waiting".
    for (int i = 0; i < 5; ++i) host->StartCoroutine("waiting", host->Until());
    host->StartCoroutine(host->Seconds(0.0f));
    Frames(2);  // all ended; their records are free
    host->frames.clear();
    host->flag = false;

    const CoroutineHandle unnamed = host->StartCoroutine(host->Frames(3));
    const CoroutineHandle named = host->StartCoroutine("later", host->Seconds(1.0f));
    // A reused record that still had its old name would be stopped here, and one of the two checks
    // below would fail.
    host->StopCoroutine("waiting");
    EXPECT_TRUE(host->IsCoroutineRunning(unnamed));
    EXPECT_TRUE(host->IsCoroutineRunning(named));
    Frames(3);
    // The start is at frame 2, and three waits lead to 3, 4 and 5. A leftover wait or due time
    // would shift these numbers.
    EXPECT_THAT(host->frames, ElementsAre(2, 3, 4, 5));
    Frames(60);
    // Four notes from the first routine plus one from "later", which was due at frame 2 + 60 = 62.
    // The clock now stands at 65.
    EXPECT_EQ(host->frames.size(), 5u);
    EXPECT_FALSE(host->IsCoroutineRunning(named));
}

TEST_F(Routines, DisablingOrDeactivatingStopsThem) {
    bool destroyed = false;
    host->destroyedLocal = &destroyed;
    host->StartCoroutine(host->Guarded());
    host->SetEnabled(false);
    EXPECT_TRUE(destroyed);
    // Needed before the next start, since a disabled behaviour refuses routines.
    host->SetEnabled(true);

    destroyed = false;
    host->StartCoroutine(host->Guarded());
    host->GetGameObject()->SetActive(false);
    EXPECT_TRUE(destroyed);
    host->frames.clear();
    // Activating the object again does not bring its routine back; a behaviour that needs one must
    // start it anew.
    host->GetGameObject()->SetActive(true);
    Frames(2);
    EXPECT_THAT(host->frames, IsEmpty());
}

TEST_F(Routines, StartingOnAnInactiveBehaviourIsRefusedWithAWarning) {
    LogCapture capture;
    host->SetEnabled(false);
    EXPECT_FALSE(host->StartCoroutine(host->Frames(1)));
    // Frames would note its first number before any wait, so an empty list shows that no part of
    // the body ran.
    EXPECT_TRUE(host->frames.empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "couldn't be started"));
}

TEST_F(Routines, ExceptionEndsTheRoutineWithALogLine) {
    LogCapture capture;
    host->StartCoroutine("entrance", host->Failing());
    // The exception is thrown in the first of these frames. It is caught and logged inside the
    // engine, and the second frame runs as usual.
    Frames(2);
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "routine entrance of 'host'"));
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "boss entrance step missing"));
}

TEST_F(Routines, RegisteredRoutineStartsAndStopsByMethodName) {
    host->StartCoroutine("Show");
    Frames(30);
    host->StopCoroutine("Show");
    host->StartCoroutine("Show");  // a restart waits the whole second again
    // Runs from frame 30 to 89. If the first routine had survived the stop, it would have noted
    // frame 60 here.
    Frames(59);
    EXPECT_THAT(host->frames, IsEmpty());
    Frames(1);
    // The restart at frame 30 plus a full 60 frames; the half second already waited does not
    // count.
    EXPECT_THAT(host->frames, ElementsAre(90));

    LogCapture capture;
    EXPECT_FALSE(host->StartCoroutine("Missing"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Missing"));
}

}  // namespace
}  // namespace engine::testing
