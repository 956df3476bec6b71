// Delayed calls and messages by registered method name.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace engine::testing {

// Both methods record the frame number in which they ran, so a test can check when a call came and
// not just that it came.
class TipsPanel : public Behaviour {
public:
    std::vector<int> hidden;
    std::vector<int> ticks;
    void HideTips() { hidden.push_back(Time::FrameCount()); }
    void Tick() {
        ticks.push_back(Time::FrameCount());
        // The repeat cancels itself from inside its own call, so the scheduler has to cope with an
        // entry that goes away while it is being run.
        if (ticks.size() == 3) CancelInvoke("Tick");
    }
};
ENGINE_COMPONENT(TipsPanel, Behaviour);
// Calls by string find just the methods listed here; a name that is not listed is logged and
// dropped.
ENGINE_METHODS(TipsPanel, HideTips, Tick);

// Has a method of the same name as TipsPanel but no common base beyond Behaviour, so one message
// can reach two unrelated types.
class TipsSound : public Behaviour {
public:
    int played = 0;
    void HideTips() { ++played; }
};
ENGINE_COMPONENT(TipsSound, Behaviour);
ENGINE_METHODS(TipsSound, HideTips);

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DelayedCallsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        panel = GameObject::Create("GoTips")->AddComponent<TipsPanel>();
    }
    TipsPanel* panel = nullptr;
};

// At 1/60 s a frame, 0.5 s is 30 frames: nothing after 29, the call in frame 30, and no second
// call in the 60 frames after it.
TEST_F(DelayedCallsTest, InvokeRunsOnceAfterTheDelayOfScaledTime) {
    panel->Invoke("HideTips", 0.5f);
    EXPECT_TRUE(panel->IsInvoking("HideTips"));
    EXPECT_TRUE(panel->IsInvoking());
    Frames(29);
    EXPECT_THAT(panel->hidden, IsEmpty());
    Frames(1);
    EXPECT_THAT(panel->hidden, ElementsAre(30));
    EXPECT_FALSE(panel->IsInvoking("HideTips"));
    Frames(60);
    EXPECT_THAT(panel->hidden, ElementsAre(30));
}

// Frames go on being counted while scaled time stands still, so the call comes 100 stopped frames
// plus 30 running ones later, in frame 130.
TEST_F(DelayedCallsTest, InvokeStopsWhileTheTimeScaleIsZero) {
    panel->Invoke("HideTips", 0.5f);
    Time::SetTimeScale(0.0f);
    Frames(100);
    EXPECT_THAT(panel->hidden, IsEmpty());
    Time::SetTimeScale(1.0f);
    Frames(30);
    EXPECT_THAT(panel->hidden, ElementsAre(130));
}

// A new call does not replace a waiting one of the same name. Those made after 0, 1 and 2 frames
// fall due in frames 3, 4 and 5.
TEST_F(DelayedCallsTest, EveryScheduledCallRunsEvenWhenScheduledEachFrame) {
    for (int i = 0; i < 3; ++i) {
        panel->Invoke("HideTips", 0.05f);  // three frames
        Frames(1);
    }
    Frames(3);
    EXPECT_THAT(panel->hidden, ElementsAre(3, 4, 5));
}

TEST_F(DelayedCallsTest, InvokeRepeatingRepeatsUntilCancelled) {
    panel->InvokeRepeating("Tick", 0.1f, 0.05f);
    // Without the cancel, 30 frames would leave time for six more calls after frame 12.
    Frames(30);
    // First at 6 frames, then every 3; the third call cancels the rest.
    EXPECT_THAT(panel->ticks, ElementsAre(6, 9, 12));
    EXPECT_FALSE(panel->IsInvoking("Tick"));
}

TEST_F(DelayedCallsTest, CancelInvokeDropsOneNameOrAll) {
    panel->Invoke("HideTips", 0.1f);
    panel->InvokeRepeating("Tick", 0.1f, 0.1f);
    panel->CancelInvoke("HideTips");
    EXPECT_FALSE(panel->IsInvoking("HideTips"));
    EXPECT_TRUE(panel->IsInvoking("Tick"));
    panel->CancelInvoke();
    EXPECT_FALSE(panel->IsInvoking());
    Frames(20);
    EXPECT_THAT(panel->hidden, IsEmpty());
    EXPECT_THAT(panel->ticks, IsEmpty());
}

// Disabling the behaviour leaves its waiting call in place, whereas destroying the object must
// drop it, or the engine would call into an object that is gone.
TEST_F(DelayedCallsTest, CallsGoOnWhileDisabledAndEndWithTheBehaviour) {
    panel->Invoke("HideTips", 0.05f);
    panel->SetEnabled(false);
    Frames(3);
    EXPECT_THAT(panel->hidden, ElementsAre(3));

    auto* other = GameObject::Create("other")->AddComponent<TipsPanel>();
    other->Invoke("HideTips", 0.05f);
    Object::DestroyImmediate(other->GetGameObject());
    Frames(5);  // nothing to call, nothing to crash
}

// The name is looked up when Invoke is called: the warning is there before a frame has run, and
// nothing stays scheduled.
TEST_F(DelayedCallsTest, MissingMethodIsALoggedNoOp) {
    LogCapture capture;
    panel->Invoke("ShowJiubao", 0.1f);
    EXPECT_FALSE(panel->IsInvoking("ShowJiubao"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "TipsPanel.ShowJiubao couldn't be called"));
    Frames(10);
}

TEST_F(DelayedCallsTest, SendMessageCallsEveryComponentThatHasTheMethod) {
    auto* sound = panel->GetGameObject()->AddComponent<TipsSound>();
    sound->SetEnabled(false);  // disabled receivers still hear messages
    panel->SendMessage("HideTips");
    // Frame 0 shows that the message is delivered inside the SendMessage call and does not wait
    // for a tick.
    EXPECT_THAT(panel->hidden, ElementsAre(0));
    EXPECT_EQ(sound->played, 1);

    LogCapture capture;
    panel->GetGameObject()->SendMessage("OnGetQuipEffect");
    EXPECT_TRUE(
        capture.Contains(LogLevel::Warning, "SendMessage OnGetQuipEffect has no receiver on 'GoTips'"));
}

}  // namespace
}  // namespace engine::testing
