// Parameters used by a kept id: the index an id found must never outlive the controller it
// was found in (another controller, the same one set again, none at all), and an id must
// read and write exactly what a use by name does, warnings included. Also the order in
// which the step tries transitions, which the playback indexes when a controller is set.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimatorPlayback.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::shared_ptr<const AnimatorController> Controller(const char* json, const char* name) {
    std::optional<AnimatorController> parsed = AnimatorController::Parse(json, name);
    return parsed ? std::make_shared<const AnimatorController>(std::move(*parsed)) : nullptr;
}

constexpr const char* kWalker = R"({
  "parameters": [{"name": "state", "type": "int", "default": 1}, {"name": "direction", "type": "int"}],
  "states": [{"name": "walk", "length": 1, "loop": true}]})";

// The same names in the other order, with other defaults.
constexpr const char* kReordered = R"({
  "parameters": [{"name": "direction", "type": "int", "default": 4}, {"name": "attack", "type": "int"},
                 {"name": "state", "type": "int", "default": 6}],
  "states": [{"name": "walk", "length": 1, "loop": true}]})";

constexpr const char* kWithoutState = R"({
  "parameters": [{"name": "direction", "type": "int"}],
  "states": [{"name": "walk", "length": 1, "loop": true}]})";

constexpr const char* kStateIsAFloat = R"({
  "parameters": [{"name": "direction", "type": "int"}, {"name": "state", "type": "float", "default": 2}],
  "states": [{"name": "walk", "length": 1, "loop": true}]})";

enum class Change { Nothing, Reordered, SameAgain, Removed, WithoutParameter, OtherType };

struct StaleCase {
    const char* what;
    Change change;
    int expected;         // "state" read by the kept id after the change
    const char* warning;  // a warning each use after the change logs, or null
};

class KeptId : public ::testing::TestWithParam<StaleCase> {};

TEST_P(KeptId, FollowsTheControllerItIsUsedUnder) {
    const StaleCase& c = GetParam();
    const auto walker = Controller(kWalker, "Controller/Walker");
    ASSERT_NE(walker, nullptr);
    AnimatorPlayback playback;
    playback.SetOwnerName("walker");
    playback.SetController(walker);
    AnimatorParameterId state{"state"};
    playback.SetInteger(state, 3);  // found and kept here
    ASSERT_EQ(playback.GetInteger(state), 3);
    ASSERT_EQ(playback.GetInteger("state"), 3);

    switch (c.change) {
        case Change::Nothing:
            break;
        case Change::Reordered:
            playback.SetController(Controller(kReordered, "Controller/Reordered"));
            break;
        case Change::SameAgain:
            playback.SetController(walker);
            break;
        case Change::Removed:
            playback.SetController(nullptr);
            break;
        case Change::WithoutParameter:
            playback.SetController(Controller(kWithoutState, "Controller/NoState"));
            break;
        case Change::OtherType:
            playback.SetController(Controller(kStateIsAFloat, "Controller/FloatState"));
            break;
    }
    LogCapture capture;
    EXPECT_EQ(playback.GetInteger(state), c.expected) << c.what;
    EXPECT_EQ(playback.GetInteger(state), playback.GetInteger("state")) << c.what << ": as by name";
    if (c.warning != nullptr) {
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, c.warning)) << c.what;
        EXPECT_EQ(capture.Count(LogLevel::Warning), 3) << c.what << ": every use warns, by id as by name";
        return;
    }
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0) << c.what;
    // A write by the id lands where a read by name finds it, and leaves the rest alone.
    playback.SetInteger(state, 9);
    EXPECT_EQ(playback.GetInteger("state"), 9) << c.what;
    EXPECT_EQ(playback.GetInteger("direction"), c.change == Change::Reordered ? 4 : 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptId,
    ::testing::Values(StaleCase{"nothing changed", Change::Nothing, 3, nullptr},
                      StaleCase{"parameters in another order", Change::Reordered, 6, nullptr},
                      StaleCase{"the same controller set again", Change::SameAgain, 1, nullptr},
                      StaleCase{"no controller", Change::Removed, 0, "has no controller"},
                      StaleCase{"no such parameter", Change::WithoutParameter, 0, "no parameter 'state'"},
                      StaleCase{"a parameter of another type", Change::OtherType, 0,
                                "is a float, not a int"}),
    [](const ::testing::TestParamInfo<StaleCase>& info) { return std::to_string(info.index); });

TEST(KeptIdAcrossAnimators, OneIdServingTwoPlaybacksReadsEachOnesOwnParameter) {
    AnimatorPlayback first;
    first.SetController(Controller(kWalker, "Controller/Walker"));
    AnimatorPlayback second;
    second.SetController(Controller(kReordered, "Controller/Reordered"));
    first.SetInteger("state", 11);
    second.SetInteger("state", 22);
    AnimatorParameterId state{"state"};
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(first.GetInteger(state), 11);
        EXPECT_EQ(second.GetInteger(state), 22);
    }
    // A copy plays the same controller: what the id found holds for it too, until either is set anew.
    AnimatorPlayback copy = second;
    EXPECT_EQ(copy.GetInteger(state), 22);
    copy.SetController(Controller(kWalker, "Controller/Walker"));
    EXPECT_EQ(copy.GetInteger(state), 1);
    EXPECT_EQ(second.GetInteger(state), 22);
}

// Transitions of several states interleaved in the file, and an any-state one listed last:
// the any-state one is tried first, then the current state's own in file order, and
// another state's transitions never.
constexpr const char* kInterleaved = R"({
  "parameters": [{"name": "go", "type": "int"}],
  "states": [{"name": "a", "length": 1, "loop": true}, {"name": "b", "length": 1, "loop": true},
             {"name": "c", "length": 1, "loop": true}, {"name": "d", "length": 1, "loop": true}],
  "transitions": [
    {"from": "b", "to": "d", "conditions": [{"parameter": "go", "mode": "greater", "threshold": 0}]},
    {"from": "a", "to": "b", "conditions": [{"parameter": "go", "mode": "equals", "threshold": 1}]},
    {"from": "b", "to": "a", "conditions": [{"parameter": "go", "mode": "equals", "threshold": 1}]},
    {"from": "a", "to": "c", "conditions": [{"parameter": "go", "mode": "greater", "threshold": 0}]},
    {"from": "any", "to": "d", "conditions": [{"parameter": "go", "mode": "equals", "threshold": 3}]}
  ]})";

struct OrderCase {
    int go;
    std::vector<std::string> visited;  // the states after each of three steps
};

class TransitionOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(TransitionOrder, AnyStateFirstThenTheCurrentStatesOwnInFileOrder) {
    AnimatorPlayback playback;
    playback.SetController(Controller(kInterleaved, "Controller/Interleaved"));
    playback.SetInteger("go", GetParam().go);
    std::vector<std::string> visited;
    std::vector<FiredAnimationEvent> fired;
    for (int step = 0; step < 3; ++step) {
        playback.Step(1.0f / 60.0f, fired);
        visited.emplace_back(playback.GetCurrentStateInfo().name);
    }
    EXPECT_EQ(visited, GetParam().visited);
}

INSTANTIATE_TEST_SUITE_P(Cases, TransitionOrder,
                         ::testing::Values(OrderCase{0, {"a", "a", "a"}},  // nothing holds
                                           OrderCase{1,
                                                     {"b", "d", "d"}},  // b's first listed wins over b to a
                                           OrderCase{2, {"c", "c", "c"}},  // a's second when its first fails
                                           OrderCase{3, {"d", "d", "d"}}));  // any state before a's own

}  // namespace
}  // namespace engine
