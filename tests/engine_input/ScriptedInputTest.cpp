// Scripted timelines and the autopilot go through the same latch as live input: a
// replay cannot be told from the live feed it was written from.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "tests/engine_input/InputTestSupport.h"

namespace engine::testing {
namespace {

using ScriptedInput = InputTest;

// The last event is fed in frame 9. The frames after it let events that were held back play out,
// so the comparison also covers the return to idle.
constexpr int kFrames = 12;

// Two fingers, a quick tap of one of them and a drag of the other, fed live between frames.
std::vector<InputSnapshot> RunLive() {
    std::vector<InputSnapshot> frames;
    for (int frame = 1; frame <= kFrames; ++frame) {
        // Events are fed just before the Tick that has the same number, so case N here matches an
        // entry with "frame": N in kScript.
        switch (frame) {
            case 2:
                InputFeed::PointerDown(0, 100.0f, 100.0f);
                break;
            case 3:
                InputFeed::PointerDown(1, 500.0f, 800.0f);
                break;
            case 4:
                InputFeed::PointerMove(0, 110.0f, 130.0f);
                InputFeed::PointerMove(1, 520.0f, 760.0f);
                break;
            case 5:
                InputFeed::PointerMove(0, 140.0f, 160.0f);
                break;
            // Three events for one finger before a single frame: it lifts, presses elsewhere and
            // lifts again. They cannot all show in one frame, so this checks that the replay
            // spreads them over later frames exactly as the live feed does.
            case 7:
                InputFeed::PointerUp(1, 520.0f, 760.0f);
                InputFeed::PointerDown(1, 300.0f, 300.0f);
                InputFeed::PointerUp(1, 300.0f, 300.0f);
                break;
            case 9:
                InputFeed::PointerUp(0, 140.0f, 160.0f);
                break;
            default:
                break;
        }
        Engine::Get().Tick();
        frames.push_back(InputSnapshot::Take());
    }
    return frames;
}

// The same events as the switch in RunLive, so a change to one needs the same change in the other.
// The tap in frame 7 replaces a down and an up at the same place. The file test also relies on
// frame 9 being the last.
constexpr const char* kScript = R"({"actions": [
    {"frame": 2, "action": "down", "id": 0, "x": 100, "y": 100},
    {"frame": 3, "action": "down", "id": 1, "x": 500, "y": 800},
    {"frame": 4, "action": "move", "id": 0, "x": 110, "y": 130},
    {"frame": 4, "action": "move", "id": 1, "x": 520, "y": 760},
    {"frame": 5, "action": "move", "id": 0, "x": 140, "y": 160},
    {"frame": 7, "action": "up", "id": 1, "x": 520, "y": 760},
    {"frame": 7, "action": "tap", "id": 1, "x": 300, "y": 300},
    {"frame": 9, "action": "up", "id": 0, "x": 140, "y": 160}
]})";

TEST_F(ScriptedInput, ReplayOfAScriptEqualsTheLiveFeed) {
    const std::vector<InputSnapshot> live = RunLive();
    // Sets the frame count back so the script's frame numbers count from 1 again. The live
    // snapshots are values and survive the reset.
    Engine::Get().Reset();

    auto script = InputScript::Parse(kScript, "test");
    ASSERT_TRUE(script.has_value());
    // Has to happen before the first Tick, since an action whose frame is already past is played
    // late and the replay would no longer line up.
    InputSystem::Get().PlayScript(*script);
    std::vector<InputSnapshot> replay;
    for (int frame = 1; frame <= kFrames; ++frame) {
        Engine::Get().Tick();
        replay.push_back(InputSnapshot::Take());
    }
    // The loop indexes both lists with one counter, so unequal lengths must stop the test here.
    ASSERT_EQ(live.size(), replay.size());
    for (size_t i = 0; i < live.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "frame " << i + 1);
        EXPECT_TRUE(live[i] == replay[i]);
    }
    EXPECT_TRUE(InputSystem::Get().IsScriptFinished());
}

// The autopilot runs before the queued input is taken in and gets the number of the frame being
// started. A press it feeds in frame 3 is therefore visible in frame 3 and not one frame later.
TEST_F(ScriptedInput, AnAutopilotPushesInputForTheFrameItIsCalledIn) {
    std::vector<int> calledFrames;
    // The callback keeps a reference to calledFrames and stays set after this body ends, so no
    // frame may run between the end of the test and the Reset in TearDown.
    InputSystem::Get().SetAutopilot([&](int frame) {
        calledFrames.push_back(frame);
        if (frame == 3) InputFeed::PointerDown(0, 5.0f, 5.0f);
    });
    Frame();
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Time::FrameCount(), 3);
    EXPECT_EQ(calledFrames, (std::vector<int>{1, 2, 3}));
}

// The exception is caught and logged inside the frame, and the input queued before it is still
// taken in. A faulty autopilot thus costs its own input and not the player's.
TEST_F(ScriptedInput, AFailingAutopilotIsLoggedAndTheFrameGoesOn) {
    LogCapture capture;
    InputFeed::PointerDown(0, 1.0f, 2.0f);
    InputSystem::Get().SetAutopilot([](int) { throw std::runtime_error("lost its way"); });
    Frame();
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "lost its way"));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

// The press falls in frame 1, four moves in frames 2 to 5 and the release in frame 6. Each move
// covers a quarter of the way, and positions[i] belongs to frame i + 1, so positions[2] is two
// steps in: (50, 25).
TEST_F(ScriptedInput, DragExpandsToDownMovesAndUp) {
    InputScript script;
    script.Drag(1, 0, {0.0f, 0.0f}, {100.0f, 50.0f}, 4);
    InputSystem::Get().PlayScript(script);
    std::vector<Vector3> positions;
    std::vector<bool> held;
    for (int i = 0; i < 6; ++i) {
        Frame();
        positions.push_back(Input::GetMousePosition());
        held.push_back(Input::GetMouseButton(0));
    }
    EXPECT_EQ(positions[2], Vector3(50.0f, 25.0f, 0.0f));
    EXPECT_EQ(positions[4], Vector3(100.0f, 50.0f, 0.0f));
    // The button is held for the press and the four moves, five frames in all, and is up in the
    // sixth.
    EXPECT_EQ(held, (std::vector<bool>{true, true, true, true, true, false}));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(ScriptedInput, KeysAndLateActionsArePlayed) {
    auto script = InputScript::Parse(R"({"actions": [{"frame": 1, "action": "keyDown", "key": "Space"},
                                                      {"frame": 2, "action": "keyUp", "key": "Space"}]})",
                                     "keys");
    ASSERT_TRUE(script.has_value());
    // Two frames pass first, so both actions are late when the script starts. They still do not
    // merge: the press shows in frame 3 and the release, held back like a live one, in frame 4.
    Frame();
    Frame();
    InputSystem::Get().PlayScript(*script);  // both frames are past: both join the next latch in order
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
}

// A document that is not JSON, or has no "actions", gives no script and an error. A bad entry
// inside a good document costs that entry and a warning, and the rest still plays.
TEST(InputScriptFile, BadDocumentsAreRefusedAndBadActionsSkipped) {
    {
        LogCapture capture;
        EXPECT_FALSE(InputScript::Parse("{not json", "broken.json").has_value());
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "broken.json"));
    }
    {
        LogCapture capture;
        EXPECT_FALSE(InputScript::Parse(R"([1, 2])", "list.json").has_value());
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "actions"));
    }
    // A new capture, so the count of warnings below belongs to this document alone.
    LogCapture capture;
    const auto script = InputScript::Parse(R"({"actions": [
        {"frame": 0, "action": "down", "x": 1, "y": 1},
        {"frame": 2, "action": "jump", "x": 1, "y": 1},
        {"frame": 2, "action": "down", "x": "left", "y": 1},
        {"frame": 3, "action": "keyDown", "key": "Hyperspace"},
        {"frame": 4, "action": "down", "id": 2, "x": 1, "y": 1}
    ]})",
                                           "mixed.json");
    ASSERT_TRUE(script.has_value());
    ASSERT_EQ(script->Actions().size(), 1u);
    EXPECT_EQ(script->Actions()[0].frame, 4);
    EXPECT_EQ(script->Actions()[0].event.pointerId, 2);
    // One warning for each skipped entry: frame 0, as frames count from 1, an unknown action, an x
    // that is not a number and an unknown key name.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 4);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "action 3 skipped"));
}

TEST(InputScriptFile, LoadsFromAFileAndReportsAMissingOne) {
    // The process id in the name keeps test processes that run at the same time from sharing one
    // file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("volley_input_script_test_" + std::to_string(::getpid()) + ".json");
    {
        // The inner scope closes the stream, which writes the text out before LoadFile opens the
        // path.
        std::ofstream file(path);
        file << kScript;
    }
    const auto script = InputScript::LoadFile(path);
    // Removed before the first ASSERT, which would leave the test early and the file behind. The
    // same path then serves as the missing file below.
    std::filesystem::remove(path);
    ASSERT_TRUE(script.has_value());
    EXPECT_EQ(script->LastFrame(), 9);

    LogCapture capture;
    EXPECT_FALSE(InputScript::LoadFile(path).has_value());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot be read"));
}

}  // namespace
}  // namespace engine::testing
