// Stepping tweens allocates nothing once the tables have grown: neither with a steady
// set of running tweens nor when tweens are made and finished every frame.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/AllocationCounter.h"

namespace engine {
namespace {

using CountedAllocations = testsupport::AllocationWindow;

class TweenAllocation : public ::testing::Test {
protected:
    void SetUp() override { Engine::Get().Reset(); }
    void TearDown() override { Engine::Get().Reset(); }
};

// The counter itself must see allocations, or every "allocates nothing" check passes.
TEST_F(TweenAllocation, TheCounterSeesAnAllocation) {
    const CountedAllocations counted;
    auto value = std::make_unique<int>(7);
    EXPECT_EQ(*value, 7);
    EXPECT_EQ(counted.Count(), 1);
}

TEST_F(TweenAllocation, SteppingRunningTweensAllocatesNothing) {
    for (int i = 0; i < 200; ++i) {
        Transform& transform = *GameObject::Create("Mover")->GetTransform();
        Tweens::MoveLocal(transform, Vector3(1, 2, 3), 0.3f).SetLoops(-1, LoopType::Yoyo).OnUpdate([] {});
        Sequence sequence = Tweens::CreateSequence();
        sequence.Append(Tweens::ScaleX(transform, 2.0f, 0.1f)).AppendInterval(0.1f).AppendCallback([] {});
        sequence.SetLoops(-1);
    }
    TweenManager& manager = TweenManager::Get();
    manager.Step(1.0f / 60.0f, 1.0f / 60.0f);
    CountedAllocations counted;
    for (int frame = 0; frame < 120; ++frame) {
        manager.Step(1.0f / 60.0f, 1.0f / 60.0f);
    }
    EXPECT_EQ(counted.Count(), 0);
}

TEST_F(TweenAllocation, MakingAndFinishingTweensEveryFrameReusesThem) {
    std::vector<Transform*> pickups;
    for (int i = 0; i < 20; ++i) pickups.push_back(GameObject::Create("Pickup")->GetTransform());
    TweenManager& manager = TweenManager::Get();
    int arrived = 0;
    auto frame = [&] {
        for (Transform* pickup : pickups) {
            Tweens::Move(*pickup, Vector3(0, 0, 5), 0.1f).OnComplete([&arrived] { ++arrived; });
        }
        manager.Step(1.0f / 60.0f, 1.0f / 60.0f);
    };
    for (int i = 0; i < 30; ++i) frame();  // the tables and the pool grow to their steady size
    CountedAllocations counted;
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(counted.Count(), 0);
    EXPECT_GT(arrived, 0);
}

}  // namespace
}  // namespace engine
