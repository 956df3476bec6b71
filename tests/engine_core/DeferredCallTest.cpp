// Deferred calls on game time: when they run, and that they end with their owner.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/DeferredCall.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

class Owner : public Behaviour {};

class DeferredCallTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        object = GameObject::Create("Hero");
        owner = object->AddComponent<Owner>();
    }
    void TearDown() override { Engine::Get().Reset(); }
    // The callback writes into this fixture and notes the frame it runs in, so the tests can check
    // the exact time.
    CoroutineHandle Schedule(float delaySeconds) {
        return DeferredCall::Start(*owner, delaySeconds, [this] { calls.push_back(Time::FrameCount()); });
    }

    GameObject* object = nullptr;
    Owner* owner = nullptr;
    std::vector<int> calls;
};

TEST_F(DeferredCallTest, RunsOnceAfterItsDelayOfGameTime) {
    CoroutineHandle call = Schedule(0.5f);
    EXPECT_TRUE(DeferredCall::IsPending(*owner, call));
    Engine::Get().Tick(60);
    // 0.5 seconds are 30 frames. The clock runs on to 60, so a call that repeated would show a
    // second entry.
    EXPECT_EQ(calls, (std::vector<int>{30}));
    EXPECT_FALSE(DeferredCall::IsPending(*owner, call));
}

TEST_F(DeferredCallTest, StandsStillWhileTheTimeScaleIsZero) {
    Schedule(0.25f);
    Engine::Get().Tick(5);
    Time::SetTimeScale(0.0f);
    Engine::Get().Tick(60);
    EXPECT_TRUE(calls.empty());
    Time::SetTimeScale(1.0f);
    // 0.25 seconds are 15 frames, of which 5 passed before the stop. The 60 frozen frames count
    // for nothing, and 15 more are enough for the remaining 10.
    Engine::Get().Tick(15);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(DeferredCallTest, EndsUnrunWithItsOwner) {
    struct Row {
        const char* name;
        void (*end)(GameObject&, Owner&);
    };
    const Row rows[] = {
        {"destroyed", [](GameObject& o, Owner&) { Object::Destroy(&o); }},
        {"deactivated", [](GameObject& o, Owner&) { o.SetActive(false); }},
        {"disabled", [](GameObject&, Owner& b) { b.SetEnabled(false); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row ruins its object, so the engine, the object and the owner are made anew by
        // hand.
        SetUp();
        Schedule(0.2f);
        Engine::Get().Tick(3);
        row.end(*object, *owner);
        // The call was due after 12 frames and the owner ended after 3, so these 30 frames pass
        // well beyond the due time.
        Engine::Get().Tick(30);
        EXPECT_TRUE(calls.empty());
        calls.clear();
    }
}

TEST_F(DeferredCallTest, CancelledCallNeverRuns) {
    CoroutineHandle first = Schedule(0.1f);
    Schedule(0.2f);
    DeferredCall::Cancel(*owner, first);
    Engine::Get().Tick(30);
    // The cancelled call would have run in frame 6. The other one, due in frame 12, is not
    // affected.
    EXPECT_EQ(calls, (std::vector<int>{12}));
}

}  // namespace
}  // namespace engine
