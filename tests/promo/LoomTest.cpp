// The main-thread queue: safe from any thread, every action run once on the main thread.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "promo/util/Loom.h"

namespace {

// The action queue is static and does not depend on any Loom object, so resetting the engine alone
// would leave old actions behind; it is emptied on both sides of each test.
class LoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Get().Reset();
        Loom::ExecuteOnMainThreadQueue().actions.clear();
    }
    void TearDown() override {
        Loom::ExecuteOnMainThreadQueue().actions.clear();
        engine::Engine::Get().Reset();
    }
};

}  // namespace

TEST_F(LoomTest, FourThreadsOfActionsEachRunOnceInOrderOnTheMainThread) {
    constexpr int kThreads = 4;
    constexpr int kActions = 2500;
    Loom::Init();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::array<std::vector<int>, kThreads> ran;  // written only on the main thread
    std::atomic<int> offMain{0};
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t) {
        producers.emplace_back([&, t] {
            for (int i = 0; i < kActions; ++i) {
                // t and i are copied, since the action runs after the loop has moved on; the rest
                // is taken by reference and outlives the final Tick.
                Loom::ExecuteOnMainThread([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) ++offMain;
                    ran[t].push_back(i);
                });
            }
        });
    }
    std::atomic<bool> producing{true};
    // The producers are joined on a thread of their own so that the main thread can keep ticking,
    // which makes queueing and draining overlap.
    std::thread joiner([&] {
        for (auto& producer : producers) producer.join();
        producing = false;
    });
    while (producing) engine::Engine::Get().Tick();
    joiner.join();
    // The last actions may be queued after the loop's final Tick had drained the queue; this one
    // picks them up.
    engine::Engine::Get().Tick();

    EXPECT_EQ(offMain, 0);
    for (int t = 0; t < kThreads; ++t) {
        SCOPED_TRACE(t);
        // Stops here on a wrong count, as the loop below indexes up to kActions.
        ASSERT_EQ(ran[t].size(), static_cast<size_t>(kActions));
        for (int i = 0; i < kActions; ++i) ASSERT_EQ(ran[t][i], i);
    }
}

TEST_F(LoomTest, InitMakesOneKeptObjectAndActionsWaitForIt) {
    int runs = 0;
    // Queued before any Loom exists: the action is kept, and runs once after Init().
    Loom::ExecuteOnMainThread([&] { ++runs; });
    engine::Engine::Get().Tick();
    EXPECT_EQ(runs, 0) << "no Loom yet";
    Loom::Init();
    Loom::Init();
    // The second Init() must find the first object and not add another.
    EXPECT_EQ(engine::GameObject::CountWithName("Loom", true), 1);
    engine::Engine::Get().Tick();
    EXPECT_EQ(runs, 1);
    engine::Engine::Get().Tick();
    EXPECT_EQ(runs, 1);
}

TEST_F(LoomTest, AnActionQueuedDuringTheStepRunsInTheSameStep) {
    Loom::Init();
    std::vector<std::string> order;
    Loom::ExecuteOnMainThread([&] {
        order.push_back("first");
        Loom::ExecuteOnMainThread([&] { order.push_back("queued by first"); });
    });
    // A null action is accepted and skipped; it must not stop the others.
    Loom::ExecuteOnMainThread(nullptr);
    engine::Engine::Get().Tick();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "queued by first"}));
}

TEST_F(LoomTest, AThrowingActionLeavesTheRestForTheNextFrame) {
    Loom::Init();
    int later = 0;
    // The exception ends this frame's step, and the action is not tried again: the next Tick goes
    // straight on to the one behind it.
    Loom::ExecuteOnMainThread([] { throw std::runtime_error("bad action"); });
    Loom::ExecuteOnMainThread([&] { ++later; });
    engine::Engine::Get().Tick();
    EXPECT_EQ(later, 0);
    engine::Engine::Get().Tick();
    EXPECT_EQ(later, 1);
}

TEST_F(LoomTest, ADestroyedLoomIsMadeAgainByTheNextInit) {
    Loom::Init();
    engine::Object::Destroy(Loom::Instance->GetGameObject());
    // The frame lets the destruction take effect, after which Instance tests as false and Init()
    // may build a new object.
    engine::Engine::Get().Tick();
    EXPECT_FALSE(Loom::Instance);
    Loom::Init();
    EXPECT_TRUE(Loom::Instance);
}
