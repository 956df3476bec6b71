// Controller documents: what a valid one holds, and the mistakes that refuse one.
#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Checks AnimatorController::Parse from both sides: one document that uses most features is
// compared field by field with the controller it gives, and a table of broken ones must each give
// none. A refusal has two parts, an empty result and an error in the log that names the controller
// and the mistake. Nothing is played here, so states, clips and transitions are only looked up by
// name or index. The indices expected in the first test follow the order of the lists in kHero.
constexpr const char* kHero = R"({
  "parameters": [{"name": "angle 0", "type": "int"}, {"name": "speed", "type": "float", "default": 1.5},
                 {"name": "armed", "type": "bool", "default": true}, {"name": "hit", "type": "trigger"}],
  "clips": [{"name": "run", "length": 0.8, "loop": true, "events": [{"time": 0.4, "function": "OnStep"}]}],
  "states": [{"name": "idle", "length": 1.2, "loop": true},
             {"name": "run_f", "clip": "run"},
             {"name": "run_b", "clip": "run", "speed": -1},
             {"name": "shuangqiang_run_fR_attack", "length": 0.4}],
  "defaultState": "run_f",
  "transitions": [{"from": "any", "to": "idle", "conditions": [{"parameter": "hit", "mode": "if"}]},
                  {"from": "run_f", "to": "run_b", "duration": 0.1,
                   "conditions": [{"parameter": "angle 0", "mode": "equals", "threshold": 3}]},
                  {"from": "shuangqiang_run_fR_attack", "to": "idle", "hasExitTime": true}]
})";

TEST(ControllerDocument, HoldsParametersClipsStatesAndTransitions) {
    const auto controller = AnimatorController::Parse(kHero, "Controller/Hero");
    ASSERT_TRUE(controller.has_value());
    EXPECT_EQ(controller->name, "Controller/Hero");
    // The sizes are asserted rather than expected, because the lines after them index into the
    // lists.
    ASSERT_EQ(controller->parameters.size(), 4u);
    EXPECT_EQ(controller->parameters[1].defaultValue, 1.5f);
    // Defaults of different types share one number field, so a bool that is true is kept as 1.0.
    EXPECT_EQ(controller->parameters[2].defaultValue, 1.0f);

    // Listed clips come first, then the clips states define inline, in state order.
    ASSERT_EQ(controller->clips.size(), 3u);
    EXPECT_EQ(controller->clips[0].name, "run");
    EXPECT_EQ(controller->clips[1].name, "idle");
    EXPECT_TRUE(controller->clips[1].loop);
    // An inline clip takes the name of its state and can be found under it.
    EXPECT_EQ(controller->clips[2].name, "shuangqiang_run_fR_attack");
    // The attack does not say whether it loops, and the default is not to.
    EXPECT_FALSE(controller->clips[2].loop);
    ASSERT_NE(controller->FindClip("shuangqiang_run_fR_attack"), nullptr);
    EXPECT_FLOAT_EQ(controller->FindClip("shuangqiang_run_fR_attack")->length, 0.4f);

    EXPECT_EQ(controller->FindState("run_b"), 2);
    // The addresses are compared, not the contents, so a copy of the clip for each state would
    // fail.
    EXPECT_EQ(&controller->ClipOf(1), &controller->ClipOf(2)) << "two states share one clip";
    // Speed belongs to the state and not to the clip, which lets run_b play the shared clip
    // backwards while run_f plays it forwards.
    EXPECT_EQ(controller->states[2].speed, -1.0f);
    // The name run_f is resolved to its index in the list, 1, and overrides the first state as the
    // default.
    EXPECT_EQ(controller->defaultState, 1);
    ASSERT_EQ(controller->transitions.size(), 3u);
    // The word any is no state name here: it becomes a marker value in place of an index.
    EXPECT_EQ(controller->transitions[0].from, AnimatorTransition::kAnyState);
    EXPECT_FLOAT_EQ(controller->transitions[1].duration, 0.1f);
    EXPECT_EQ(controller->transitions[1].conditions[0].mode, AnimatorConditionMode::Equals);
    EXPECT_TRUE(controller->transitions[2].hasExitTime);
}

TEST(ControllerDocument, MistakesRefuseTheControllerWithAReason) {
    // Each document holds one mistake, and its reason is a fragment of the expected message, so
    // the wording around it may change freely. Some rows are close neighbours: an unknown
    // parameter type is reported differently from a JSON value of the wrong type, such as a length
    // given as text. The row with mode equals on a float parameter is refused because the mode
    // does not suit the type, although both are valid by themselves.
    const struct {
        const char* document;
        const char* reason;
    } rows[] = {
        {"{not json", "not valid JSON"},
        {R"({"states": []})", "at least one state"},
        {R"({"states": [{"name": "a", "length": 1}, {"name": "a", "length": 1}]})", "declared twice"},
        {R"({"states": [{"name": "a", "clip": "missing"}]})", "neither listed"},
        {R"({"states": [{"name": "a", "length": -1}]})", "negative length"},
        {R"({"states": [{"name": "a", "length": 1}], "defaultState": "b"})", "default state 'b'"},
        {R"({"parameters": [{"name": "x", "type": "vector"}], "states": [{"name": "a", "length": 1}]})",
         "unknown type"},
        {R"({"states": [{"name": "a", "length": 1}],
             "transitions": [{"from": "a", "to": "nowhere", "hasExitTime": true}]})",
         "is not a state"},
        {R"({"states": [{"name": "a", "length": 1}],
             "transitions": [{"from": "any", "to": "a", "conditions": [{"parameter": "ghost", "mode": "if"}]}]})",
         "unknown parameter 'ghost'"},
        {R"({"parameters": [{"name": "n", "type": "float"}], "states": [{"name": "a", "length": 1}],
             "transitions": [{"from": "any", "to": "a", "conditions": [{"parameter": "n", "mode": "equals"}]}]})",
         "does not fit"},
        {R"({"states": [{"name": "a", "length": 1}], "transitions": [{"from": "any", "to": "a"}]})",
         "conditions or an exit time"},
        {R"({"states": [{"name": "a", "length": "long"}]})", "wrong type"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.document);
        // Made anew for each row, so a reason logged for an earlier document cannot satisfy a
        // later one.
        LogCapture capture;
        EXPECT_FALSE(AnimatorController::Parse(row.document, "Controller/Broken").has_value());
        // The name passed to Parse must be in the message, since the document itself does not hold
        // it.
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "Controller/Broken"));
        EXPECT_TRUE(capture.Contains(row.reason));
    }
}

}  // namespace
}  // namespace engine
