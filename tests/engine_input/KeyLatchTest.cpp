// Keys per frame: down and up for one frame each, held in between, repeats ignored.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "tests/engine_input/InputTestSupport.h"

namespace engine::testing {
namespace {

using KeyLatch = InputTest;

// Down and up mark a change of state, so they last one frame, while GetKey reports the state
// itself. A second KeyDown for a key already held changes nothing and must not raise GetKeyDown
// again.
TEST_F(KeyLatch, DownHeldUpAndRepeatsIgnored) {
    InputFeed::KeyDown(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::AnyKeyDown());
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));

    InputFeed::KeyDown(KeyCode::Escape);  // auto-repeat of the held key
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));

    InputFeed::KeyUp(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

// If A's press and release took effect in the same frame, code that polls once per frame could
// miss the key. The release therefore waits one frame. The wait applies to A alone: B was fed
// after that release and still goes down in the first frame.
TEST_F(KeyLatch, PressAndReleaseBetweenFramesTakesTwoFrames) {
    InputFeed::KeyDown(KeyCode::A);
    InputFeed::KeyUp(KeyCode::A);
    InputFeed::KeyDown(KeyCode::B);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::B)) << "another key is not held back";
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::B));
}

TEST(KeyCodeNames, RoundTripAndUnknownNames) {
    // Value 0 is left out of the round trip, and the loop needs the codes to run without gaps up
    // to kKeyCodeCount.
    for (int i = 1; i < kKeyCodeCount; ++i) {
        const auto key = static_cast<KeyCode>(i);
        SCOPED_TRACE(KeyCodeName(key));
        EXPECT_EQ(KeyCodeFromName(KeyCodeName(key)), key);
    }
    EXPECT_FALSE(KeyCodeFromName("escape").has_value());
    EXPECT_FALSE(KeyCodeFromName("None").has_value());
}

}  // namespace
}  // namespace engine::testing
