// The animator's state machine stepped by hand at 60 steps a second: transitions by
// parameters and exit times, cross-fades, backwards play, clip events once per pass,
// and swapping the controller.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorPlayback.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Drives an animator playback in fixed steps and checks what each step leaves behind: current and
// next state, normalised time, blend progress and the events passed. The fixture parses kMonster
// for each test and hands the playback a shared controller, so a test starts in the default state
// with default parameters. Tests then set parameters or call Play and CrossFade, and Steps moves
// time on. Expected frame counts come from a length in seconds times 60, so changing kStep or a
// length in kMonster shifts them.
constexpr float kStep = 1.0f / 60.0f;

// The order of the transitions matters: die stands before flinch, so a step that finds state at 3
// and hit set tries die first. The walk clip loops and has an event exactly at its end, shoot has
// one at each end, and die, flinch and door define their clips inline by length. No transition
// leaves from door by name, so it can hold its end or its start while the parameters keep their
// defaults.
constexpr const char* kMonster = R"({
  "parameters": [{"name": "state", "type": "int"}, {"name": "attack", "type": "int"},
                 {"name": "hit", "type": "trigger"}, {"name": "stunned", "type": "bool"}],
  "clips": [{"name": "walk", "length": 1.0, "loop": true,
             "events": [{"time": 0.25, "function": "OnStep"}, {"time": 1.0, "function": "OnLoopEnd"}]},
            {"name": "shoot", "length": 0.5,
             "events": [{"time": 0.0, "function": "OnShootStart"}, {"time": 0.5, "function": "OnShootEnd"}]}],
  "states": [{"name": "buqiang_walk", "clip": "walk"},
             {"name": "attack", "clip": "shoot"},
             {"name": "die", "length": 0.5},
             {"name": "flinch", "length": 0.2},
             {"name": "door", "length": 0.5}],
  "transitions": [
    {"from": "any", "to": "die", "conditions": [{"parameter": "state", "mode": "equals", "threshold": 3}]},
    {"from": "any", "to": "flinch", "conditions": [{"parameter": "hit", "mode": "if"}]},
    {"from": "buqiang_walk", "to": "attack", "duration": 0.1,
     "conditions": [{"parameter": "state", "mode": "equals", "threshold": 2},
                    {"parameter": "stunned", "mode": "ifNot"}]},
    {"from": "attack", "to": "buqiang_walk", "hasExitTime": true, "exitTime": 1.0},
    {"from": "flinch", "to": "buqiang_walk", "hasExitTime": true, "exitTime": 1.0, "offset": 0.5}
  ]
})";

class Playback : public ::testing::Test {
protected:
    void SetUp() override {
        auto parsed = AnimatorController::Parse(kMonster, "Controller/Monster");
        // A fatal failure in SetUp also keeps the test body from running, so nothing below works
        // with an empty result.
        ASSERT_TRUE(parsed.has_value());
        m_controller = std::make_shared<const AnimatorController>(std::move(*parsed));
        m_playback.SetOwnerName("monster");
        // Setting the controller already enters the default state; it can be read before the first
        // step.
        m_playback.SetController(m_controller);
    }
    // Steps `count` frames and returns the functions of the events passed, in order.
    std::vector<std::string> Steps(int count, float step = kStep) {
        std::vector<std::string> names;
        std::vector<FiredAnimationEvent> fired;
        for (int i = 0; i < count; ++i) {
            // The vector is reused, so it is emptied first and each event counts only for the step
            // that raised it.
            fired.clear();
            m_playback.Step(step, fired);
            for (const auto& event : fired) names.push_back(event.event->functionName);
        }
        return names;
    }
    [[nodiscard]] std::string Current() const { return std::string(m_playback.GetCurrentStateInfo().name); }

    std::shared_ptr<const AnimatorController> m_controller;
    AnimatorPlayback m_playback;
};

TEST_F(Playback, StartsInTheDefaultStateWithDefaultParameters) {
    // kMonster names no defaultState, so the first state in its list is the one entered.
    EXPECT_TRUE(m_playback.GetCurrentStateInfo().IsName("buqiang_walk"));
    EXPECT_EQ(m_playback.GetInteger("state"), 0);
    EXPECT_FALSE(m_playback.IsInTransition());
}

TEST_F(Playback, IntegerAndBoolParametersDriveATransition) {
    m_playback.SetBool("stunned", true);
    m_playback.SetInteger("state", 2);
    // state is already 2 here, so only the ifNot condition on stunned is left to block the
    // transition: both conditions must hold.
    Steps(1);
    EXPECT_FALSE(m_playback.IsInTransition()) << "a false bool condition holds it back";
    m_playback.SetBool("stunned", false);
    Steps(1);
    ASSERT_TRUE(m_playback.IsInTransition());
    EXPECT_TRUE(m_playback.GetNextStateInfo().IsName("attack"));
    EXPECT_EQ(Current(), "buqiang_walk") << "the source stays current through the blend";
    // The step before only began the blend; its whole duration runs in these six steps.
    Steps(6);  // 0.1 s
    EXPECT_EQ(Current(), "attack");
    EXPECT_FALSE(m_playback.IsInTransition());
}

TEST_F(Playback, AnyStateTransitionsComeFirstAndTriggersAreConsumed) {
    m_playback.SetTrigger("hit");
    // The transition to flinch gives no duration, so the state is entered within the step that
    // sees the trigger, without a blend.
    Steps(1);
    EXPECT_EQ(Current(), "flinch");
    Steps(1);
    EXPECT_EQ(Current(), "flinch") << "the trigger was used up: no re-entry";

    m_playback.SetInteger("state", 3);
    m_playback.SetTrigger("hit");
    Steps(1);
    EXPECT_EQ(Current(), "die") << "the first any-state transition in the file wins";
    // state is still 3, so the condition for die is met again on each of these steps.
    Steps(10);
    EXPECT_EQ(Current(), "die") << "no transition back into the current state";
}

TEST_F(Playback, ExitTimeLeavesOnTheFrameTheClipEndsAtTheOffsetGiven) {
    m_playback.SetTrigger("hit");
    Steps(1);
    ASSERT_EQ(Current(), "flinch");
    // The step that entered flinch left it at time 0, so 11 more steps give 11/60 = 0.183 s, just
    // short of its 0.2 s.
    Steps(11);
    EXPECT_EQ(Current(), "flinch");
    Steps(1);  // 12 frames of 1/60 s: 0.2 s
    EXPECT_EQ(Current(), "buqiang_walk");
    // The offset is read back unchanged: walk does not move on in the step that enters it.
    EXPECT_FLOAT_EQ(m_playback.GetCurrentStateInfo().normalizedTime, 0.5f);
}

TEST_F(Playback, CrossFadeStartsTheDestinationAtTheNormalisedTimeGiven) {
    ASSERT_TRUE(m_playback.CrossFade("attack", 0.1f, 0.4f));
    EXPECT_TRUE(m_playback.IsInTransition());
    // Read before any step, so the call itself must have placed the destination.
    EXPECT_FLOAT_EQ(m_playback.GetNextStateInfo().normalizedTime, 0.4f);
    Steps(3);
    // Three steps are 0.05 s, half of the 0.1 s fade.
    EXPECT_NEAR(m_playback.GetTransitionProgress(), 0.5f, 1e-5f);
    Steps(3);
    EXPECT_EQ(Current(), "attack");
    // The destination runs during the blend: 0.1 s of a 0.5 s clip adds 0.2, so 0.4 becomes 0.6.
    EXPECT_NEAR(m_playback.GetCurrentStateInfo().normalizedTime, 0.4f + 0.1f / 0.5f, 1e-5f);
}

TEST_F(Playback, PlayWithoutATimeKeepsTheCurrentStateAndStartsAnotherFromItsBeginning) {
    // Thirty steps are half of the 1 s walk clip, so an unwanted rewind would show as 0 instead of
    // 0.5.
    Steps(30);
    ASSERT_TRUE(m_playback.Play("buqiang_walk"));
    EXPECT_NEAR(m_playback.GetCurrentStateInfo().normalizedTime, 0.5f, 1e-5f);
    ASSERT_TRUE(m_playback.Play("buqiang_walk", 0.0f));
    EXPECT_EQ(m_playback.GetCurrentStateInfo().normalizedTime, 0.0f);
    ASSERT_TRUE(m_playback.CrossFade("door", 0.0f));
    EXPECT_EQ(Current(), "door") << "a cross-fade of 0 seconds switches at once";
    EXPECT_EQ(m_playback.GetCurrentStateInfo().normalizedTime, 0.0f);
}

TEST_F(Playback, SpeedMinusOneRunsADoorBackToItsStartAndHoldsThere) {
    m_playback.Play("door");
    Steps(30);
    EXPECT_FLOAT_EQ(m_playback.GetCurrentStateInfo().normalizedTime, 1.0f);
    Steps(30);
    EXPECT_FLOAT_EQ(m_playback.GetCurrentStateInfo().normalizedTime, 1.0f)
        << "a clip that does not loop holds its end";

    m_playback.speed = -1.0f;
    m_playback.CrossFade("door", 0.0f);
    // The door stands at 1.0 and needs 30 steps for its 0.5 s, so 29 steps back leave about 1/30.
    Steps(29);
    EXPECT_GT(m_playback.GetCurrentStateInfo().normalizedTime, 0.0f);
    Steps(1);
    EXPECT_EQ(m_playback.GetCurrentStateInfo().normalizedTime, 0.0f);
    // Steps past the start must neither go below 0 nor wrap round to the end.
    Steps(10);
    EXPECT_EQ(m_playback.GetCurrentStateInfo().normalizedTime, 0.0f);
}

TEST_F(Playback, ANewStatePlayedBackwardsStartsAtItsEnd) {
    m_playback.speed = -1.0f;
    m_playback.Play("door");
    EXPECT_FLOAT_EQ(m_playback.GetCurrentStateInfo().normalizedTime, 1.0f);
    // Fifteen steps are 0.25 s, half of the clip, taken off the 1.0 it started from.
    Steps(15);
    EXPECT_NEAR(m_playback.GetCurrentStateInfo().normalizedTime, 0.5f, 1e-5f);
}

TEST_F(Playback, LoopingEventsFireOncePerPassOnTheirFrames) {
    std::vector<std::string> all;
    std::vector<int> endFrames;
    std::vector<FiredAnimationEvent> fired;
    for (int frame = 1; frame <= 180; ++frame) {
        fired.clear();
        m_playback.Step(kStep, fired);
        for (const auto& event : fired) {
            all.push_back(event.event->functionName);
            if (event.event->functionName == "OnLoopEnd") endFrames.push_back(frame);
        }
    }
    EXPECT_EQ(
        all, (std::vector<std::string>{"OnStep", "OnLoopEnd", "OnStep", "OnLoopEnd", "OnStep", "OnLoopEnd"}));
    // OnLoopEnd sits at 1.0 s, the same instant as the start of the next pass, yet it may come up
    // only once there. OnStep at 0.25 s falls on the 15th frame of each pass.
    EXPECT_EQ(endFrames, (std::vector<int>{60, 120, 180}));
    EXPECT_NEAR(m_playback.GetCurrentStateInfo().normalizedTime, 3.0f, 1e-4f) << "loops count their plays";
}

TEST_F(Playback, ClipEventsAtTheStartAndTheEndFireExactlyOnce) {
    m_playback.Play("attack", 0.0f);
    // The first step covers the time from 0 to 1/60 s, and an event at exactly 0.0 belongs to it.
    const auto firstFrame = Steps(1);
    EXPECT_EQ(firstFrame, (std::vector<std::string>{"OnShootStart"}));
    EXPECT_TRUE(Steps(28).empty());
    EXPECT_EQ(Steps(1), (std::vector<std::string>{"OnShootEnd"})) << "frame 30 reaches the end at 0.5 s";
    EXPECT_EQ(Current(), "buqiang_walk") << "and the exit-time transition leaves on the same frame";
    // Played again, the clip raises its events again.
    m_playback.Play("attack", 0.0f);
    // The attack takes 30 of the 50 steps. The other 20 are walk from its beginning, which passes
    // OnStep at its 15th step and stays short of OnLoopEnd at its 60th.
    EXPECT_EQ(Steps(50), (std::vector<std::string>{"OnShootStart", "OnShootEnd", "OnStep"}));
}

TEST_F(Playback, SwappingTheControllerResetsParametersAndState) {
    m_playback.SetInteger("state", 2);
    // Begins the 0.1 s blend towards attack, so the controller is swapped in the middle of a
    // transition.
    Steps(1);
    auto other = AnimatorController::Parse(R"({"parameters": [{"name": "state", "type": "int", "default": 7}],
                                               "states": [{"name": "idle_shuangshou1", "length": 2, "loop": true}]})",
                                           "Controller/Page");
    ASSERT_TRUE(other.has_value());
    m_playback.SetController(std::make_shared<const AnimatorController>(std::move(*other)));
    EXPECT_FALSE(m_playback.IsInTransition());
    EXPECT_EQ(Current(), "idle_shuangshou1");
    EXPECT_EQ(m_playback.GetInteger("state"), 7);
    EXPECT_EQ(m_playback.GetCurrentStateInfo().length, 2.0f);
    // Only a lower bound, so the test does not depend on exactly which changes are counted.
    EXPECT_GE(m_playback.GetStateChangeCount(), 2);
}

TEST_F(Playback, UnknownNamesAreLoggedAndChangeNothing) {
    LogCapture capture;
    EXPECT_FALSE(m_playback.Play("fly"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no state 'fly'"));
    m_playback.SetInteger("ghost", 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no parameter 'ghost'"));
    m_playback.SetFloat("state", 2.0f);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "'state' is a int, not a float"));
    // The refused SetFloat must not be converted: state keeps 0 and does not become 2.
    EXPECT_EQ(m_playback.GetInteger("state"), 0);
    // The owner name given in SetUp has to appear in the log, so a message can be traced to its
    // object.
    EXPECT_TRUE(capture.Contains("monster"));

    AnimatorPlayback empty;
    EXPECT_FALSE(empty.Play("idle"));
    // A state index of -1 stands for no state at all, which is what a playback without a
    // controller reports.
    EXPECT_EQ(empty.GetCurrentStateInfo().state, -1);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "has no controller"));
}

}  // namespace
}  // namespace engine
