// The bartender's stop distance reaches the camera rigs as the float they take, whatever
// real the raiser wrote; a raise by plain name with another type is refused at the raise.
#include <gtest/gtest.h>

#include <any>

#include "RunFixture.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "tests/support/AssertRecorder.h"

namespace {

class CameraStop : public runtest::RunTest {};

TEST_F(CameraStop, ADoubleStopDistanceStopsEveryRigAtThatDistance) {
    ASSERT_EQ(controller->cameraFollow.size(), 2u);
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_STOP_CAMERA_BY_DISTANCE, 30.0);

    for (const auto& handle : controller->cameraFollow) {
        const CameraFollow* rig = handle.Get();
        ASSERT_NE(rig, nullptr);
        EXPECT_FLOAT_EQ(rig->EndDistance, 30.0f + rig->moveDistance);
        EXPECT_FLOAT_EQ(rig->MapSpeed, rig->MapSpeedAtferJiubao);
    }
}

TEST_F(CameraStop, ADoubleRaisedByPlainNameIsRefusedAndLeavesTheRigs) {
    testsupport::AssertRecorder checks;
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_STOP_CAMERA_BY_DISTANCE.text, std::any(30.0));

    EXPECT_EQ(checks.Failures(), 1);
    for (const auto& handle : controller->cameraFollow) EXPECT_FLOAT_EQ(handle.Get()->EndDistance, -1.0f);
}

}  // namespace
