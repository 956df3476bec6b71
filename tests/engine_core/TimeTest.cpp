// Frame time on the stepped clock: scaled and unscaled time, fixed steps and their cap.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Time.h"

namespace engine::testing {
namespace {

class FixedCounter : public Behaviour {
public:
    int steps = 0;
    float deltaSeen = 0.0f;

protected:
    void FixedUpdate() override {
        ++steps;
        deltaSeen = Time::DeltaTime();
    }
};

class FrameTime : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        counter = GameObject::Create("counter")->AddComponent<FixedCounter>();
    }
    FixedCounter* counter = nullptr;
};

TEST_F(FrameTime, SteppedClockAdvancesOneSixtiethPerFrame) {
    Frames(60);
    EXPECT_EQ(Time::FrameCount(), 60);
    EXPECT_NEAR(Time::GetTime(), 1.0f, 1e-5f);
    EXPECT_NEAR(Time::DeltaTime(), 1.0f / 60.0f, 1e-6f);
    EXPECT_NEAR(Time::UnscaledTime(), 1.0f, 1e-5f);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 1.0f, 1e-5f);
    EXPECT_NEAR(Time::SmoothDeltaTime(), 1.0f / 60.0f, 1e-6f);
    // 0.02 s fixed steps: 50 in one second, seeing the fixed delta as their delta time.
    EXPECT_EQ(counter->steps, 50);
    EXPECT_FLOAT_EQ(counter->deltaSeen, 0.02f);
}

TEST_F(FrameTime, TimeScaleZeroStopsScaledTimeAndFixedSteps) {
    Frames(6);
    const int stepsBefore = counter->steps;
    const float timeBefore = Time::GetTime();
    Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_EQ(counter->steps, stepsBefore);
    EXPECT_FLOAT_EQ(Time::GetTime(), timeBefore);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_NEAR(Time::UnscaledTime(), 36.0f / 60.0f, 1e-5f);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 1.0f / 60.0f, 1e-6f);

    Time::SetTimeScale(2.0f);
    Frames(3);  // 0.1 s of scaled time: five more fixed steps
    EXPECT_EQ(counter->steps, stepsBefore + 5);
    EXPECT_NEAR(Time::GetTime(), timeBefore + 0.1f, 1e-5f);
}

TEST_F(FrameTime, FixedStepsPerFrameAreCappedAndTheDebtDropped) {
    Engine::Get().SetClock(std::make_unique<SteppedClock>(0.3));
    Time::SetMaximumFixedStepsPerFrame(4);
    Frames(1);  // owes 15 steps of 0.02 s
    EXPECT_EQ(counter->steps, 4);
    Time::SetMaximumFixedStepsPerFrame(100);
    Frames(1);  // the dropped debt does not come back: 15 steps for this frame's 0.3 s
    EXPECT_EQ(counter->steps, 19);
}

TEST_F(FrameTime, LongFramesAreCutToTheMaximumDelta) {
    Engine::Get().SetClock(std::make_unique<SteppedClock>(2.0));
    Frames(1);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 1.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 2.0f, 1e-6f);
}

}  // namespace
}  // namespace engine::testing
