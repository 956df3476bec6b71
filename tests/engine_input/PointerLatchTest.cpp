// Pointer state per frame: down, held and up each for the right frames, quick taps kept,
// several pointers told apart by id, touch phases and deltas.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputSystem.h"
#include "tests/engine_input/InputTestSupport.h"

namespace engine::testing {
namespace {

using PointerLatch = InputTest;

// Copies of the three button flags for one frame, needed because the next Frame() changes what
// Input reports.
struct ButtonFrame {
    bool down;
    bool held;
    bool up;
};

TEST_F(PointerLatch, DownHeldAndUpEachLastTheirFrames) {
    InputFeed::PointerDown(0, 100.0f, 200.0f);
    Frame();
    const ButtonFrame pressed{Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
                              Input::GetMouseButtonUp(0)};
    Frame();
    const ButtonFrame holding{Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
                              Input::GetMouseButtonUp(0)};
    InputFeed::PointerUp(0, 100.0f, 200.0f);
    Frame();
    const ButtonFrame released{Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
                               Input::GetMouseButtonUp(0)};
    Frame();
    const ButtonFrame idle{Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
                           Input::GetMouseButtonUp(0)};

    // All frames are recorded before the first comparison, and the trace names the frame, so one
    // wrong flag does not hide the others.
    const struct {
        const char* frame;
        ButtonFrame actual;
        ButtonFrame expected;
    } rows[] = {
        {"pressed", pressed, {true, true, false}},
        {"holding", holding, {false, true, false}},
        {"released", released, {false, false, true}},
        {"idle", idle, {false, false, false}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.frame);
        EXPECT_EQ(row.actual.down, row.expected.down);
        EXPECT_EQ(row.actual.held, row.expected.held);
        EXPECT_EQ(row.actual.up, row.expected.up);
    }
}

// The feed queues its events and the next frame takes them in, so what Input reports stays
// constant within a frame and does not depend on which code reads it first.
TEST_F(PointerLatch, InputFedDuringAFrameWaitsForTheNextFrame) {
    Frame();
    InputFeed::PointerDown(0, 10.0f, 10.0f);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::GetTouchCount(), 0);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

// The release is held back one frame, so a tap shorter than a frame is still seen. The touch goes
// through Began and Ended in two frames and is gone in the third.
TEST_F(PointerLatch, TapBetweenTwoFramesIsDownOneFrameAndUpTheNext) {
    InputFeed::PointerDown(0, 50.0f, 60.0f);
    InputFeed::PointerUp(0, 50.0f, 60.0f);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The count has to be asserted first: GetTouch with an index out of range also reports the
    // phase Ended, so the next check would pass without any touch.
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::GetTouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

// The mouse follows the pointer that went down first, whatever its id, so finger 3 drives it here
// and finger 7 does not.
TEST_F(PointerLatch, TwoPointersKeepTheirIdsAndTheFirstIsTheMouse) {
    InputFeed::PointerDown(3, 100.0f, 100.0f);
    Frame();
    InputFeed::PointerDown(7, 900.0f, 1500.0f);
    InputFeed::PointerMove(3, 120.0f, 90.0f);
    Frame();

    ASSERT_EQ(Input::GetTouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the previous frame: 120 - 100 = 20 and 90 - 100 = -10.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20.0f, -10.0f));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetMousePosition(), Vector3(120.0f, 90.0f, 0.0f));
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "a second finger is not a mouse press";

    InputFeed::PointerUp(3, 120.0f, 90.0f);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Looks the touch up by id because indices shift when a finger leaves: finger 7 has index 1
    // before this and index 0 in the next frame.
    ASSERT_NE(Input::FindTouch(7), nullptr);
    EXPECT_EQ(Input::FindTouch(7)->phase, TouchPhase::Stationary);

    // The mouse button stays up while finger 7 is still down, otherwise lifting one finger would
    // look like a new press somewhere else.
    Frame();
    EXPECT_FALSE(Input::GetMouseButton(0)) << "the second finger does not take over the mouse";
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    // The position given with the release counts too, so the Ended touch still has the delta 880 -
    // 900 = -20 and 1490 - 1500 = -10.
    InputFeed::PointerUp(7, 880.0f, 1490.0f);
    Frame();
    ASSERT_NE(Input::FindTouch(7), nullptr);
    EXPECT_EQ(Input::FindTouch(7)->phase, TouchPhase::Ended);
    EXPECT_EQ(Input::FindTouch(7)->deltaPosition, Vector2(-20.0f, -10.0f));
}

// A pointer that is not pressed acts like a hovering mouse: it moves the position but creates no
// touch, so touch code does not react to it.
TEST_F(PointerLatch, MovesWithoutAButtonOnlyMoveTheMousePosition) {
    InputFeed::PointerMove(0, 300.0f, 400.0f);
    Frame();
    EXPECT_EQ(Input::GetMousePosition(), Vector3(300.0f, 400.0f, 0.0f));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouchCount(), 0);
}

// A cancel brings no position, so the touch keeps its last one. The mouse still reports up, which
// lets code that waits for a release finish.
TEST_F(PointerLatch, CanceledPointerEndsAsCanceledWithoutAMove) {
    InputFeed::PointerDown(0, 10.0f, 20.0f);
    Frame();
    InputFeed::PointerCancel(0);
    Frame();
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10.0f, 20.0f));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

// An up without a matching down must create neither a touch nor a mouse release.
TEST_F(PointerLatch, LiftingAPointerThatIsNotDownChangesNothing) {
    InputFeed::PointerUp(4, 10.0f, 10.0f);
    Frame();
    EXPECT_EQ(Input::GetTouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(PointerLatch, ReadsAreIdleBeforeAnyInputAndOutOfRangeTouchIsLogged) {
    // This must come before anything that creates the input system. It shows that the reads below
    // work without one and give idle values.
    EXPECT_EQ(InputSystem::Find(), nullptr);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetMousePosition(), Vector3::Zero());
    LogCapture capture;
    // An index past the end gives a touch in phase Ended and a warning, so a careless read does
    // not look like a finger on the screen.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "out of range"));
}

}  // namespace
}  // namespace engine::testing
