// The rig's stop distance after a stop for the boss, and its speed at any frame rate.
#include <gtest/gtest.h>

#include "WavesFixture.h"

namespace wavestest {
namespace {

TEST_F(WavesTest, AStopDistanceMovesARigStoppedForTheBossOnToTheBartender) {
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_STOP_CAMERA);
    ASSERT_TRUE(rigFollow->IsStop());
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_STOP_CAMERA_BY_DISTANCE, 21.5f);
    EXPECT_FALSE(rigFollow->IsStop());
    const float start = rigFollow->moveDistance;
    for (int i = 0; i < 400; ++i) rigFollow->CameraFixedUpdate();  // 8 s at 0.02 s a step inside fixed steps
    EXPECT_TRUE(rigFollow->IsStop());
    EXPECT_FLOAT_EQ(rigFollow->moveDistance, start + 21.5f);
}

class RigSpeed : public WavesTest, public ::testing::WithParamInterface<double> {};

TEST_P(RigSpeed, TheRigScrollsMapSpeedUnitsASecondWhateverTheFrameRate) {
    // The rig rides the controller's fixed step; drive it from a fixed step of its own here.
    struct Driver : engine::Behaviour {
        CameraFollow* rig = nullptr;
        void FixedUpdate() override { rig->CameraFixedUpdate(); }
    };
    engine::GameObject::Create("Driver")->AddComponent<Driver>()->rig = rigFollow;
    engine::Engine::Get().SetClock(std::make_unique<engine::SteppedClock>(GetParam()));
    const float start = rigFollow->moveDistance;
    const int frames = static_cast<int>(std::lround(10.0 / GetParam()));
    engine::Engine::Get().Tick(frames);
    EXPECT_NEAR(rigFollow->moveDistance - start, rigFollow->MapSpeed * 10.0f, rigFollow->MapSpeed * 0.05f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, RigSpeed, ::testing::Values(1.0 / 60.0, 1.0 / 30.0, 1.0 / 144.0));

}  // namespace
}  // namespace wavestest
