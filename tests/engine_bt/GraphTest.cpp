// Trees built from JSON graphs: registered task types and their fields, variables
// shared between tasks, and the problems a broken graph reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/bt/ActionTask.h"
#include "engine/bt/BehaviourGraph.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/ParentTask.h"
#include "engine/bt/TaskRegistry.h"
#include "engine/bt/WaitTask.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The numbers are spelled out because graphs give an enum field as its number: "stance": 2 must
// arrive as Far.
enum class Stance { Idle = 0, Near = 1, Far = 2 };

// Adds `step` to a shared counter on each tick and copies its settings where tests see them.
class CountUp : public ActionTask {
public:
    // Either bound to a variable of the tree or holding a value of its own, depending on whether
    // the graph gives {"shared": name} or a plain value.
    SharedInt counter;
    int step = 1;
    SharedFloat speed = 2.0f;
    Vector3 offset;
    Stance stance = Stance::Idle;
    std::string label;

protected:
    TaskStatus OnTick() override {
        // Reads and writes through the shared handle, so tasks bound to the same variable build on
        // each other's result within one tick.
        counter.Set(counter.Get() + step);
        return TaskStatus::Success;
    }
};
// Makes the type available to graphs as "CountUp", with the member names as the keys under
// "fields". A key that is not listed for a type is reported as an unknown field.
ENGINE_TASK(CountUp, TASK_FIELD(counter), TASK_FIELD(step), TASK_FIELD(speed), TASK_FIELD(offset),
            TASK_FIELD(stance), TASK_FIELD(label));

// Malformed text throws here, so the broken graphs below must be valid JSON whose content is
// wrong.
nlohmann::json Parse(const char* text) {
    return nlohmann::json::parse(text);
}

TEST(BehaviourGraph, BuildsTasksWithTheirFieldsAndSharedVariables) {
    const nlohmann::json graph = Parse(R"({
        "variables": [{"name": "hits", "type": "int", "value": 10},
                      {"name": "pace", "type": "float", "value": 4.5}],
        "root": {"type": "Sequence", "children": [
            {"type": "CountUp", "name": "first", "fields": {"counter": {"shared": "hits"}, "step": 2,
                "speed": {"shared": "pace"}, "offset": [1, 2, 3], "stance": 2, "label": "a"}},
            {"type": "CountUp", "fields": {"counter": {"shared": "hits"}, "step": 5, "speed": 7}},
            {"type": "Wait", "fields": {"waitTime": 0.25}}
        ]}})");
    BehaviourTree tree;
    ASSERT_TRUE(BehaviourGraph::Build(graph, tree));
    ASSERT_NE(tree.GetRoot(), nullptr);
    // The sequence and its three children. The parent comes first and the children follow in graph
    // order, which is what the indices 1 to 3 below rely on.
    ASSERT_EQ(tree.GetTasks().size(), 4u);
    auto* first = dynamic_cast<CountUp*>(tree.GetTasks()[1]);
    auto* second = dynamic_cast<CountUp*>(tree.GetTasks()[2]);
    auto* wait = dynamic_cast<WaitTask*>(tree.GetTasks()[3]);
    // The casts give null for a task of another type, so this has to stop the test before the
    // pointers are used.
    ASSERT_TRUE(first && second && wait);
    EXPECT_EQ(first->GetName(), "first");
    // A node without a "name" goes by its type name.
    EXPECT_EQ(second->GetName(), "CountUp");
    EXPECT_EQ(first->stance, Stance::Far);
    EXPECT_EQ(first->offset, Vector3(1, 2, 3));
    EXPECT_EQ(first->label, "a");
    // The variable's 4.5 replaces the member's default of 2, while the second task's plain 7 stays
    // its own and leaves "pace" alone.
    EXPECT_FLOAT_EQ(first->speed.Get(), 4.5f);
    EXPECT_TRUE(first->speed.IsShared());
    EXPECT_FLOAT_EQ(second->speed.Get(), 7.0f);
    EXPECT_FALSE(second->speed.IsShared());
    EXPECT_FLOAT_EQ(wait->waitTime.Get(), 0.25f);

    // Starting from 10, the first task adds 2 and the second adds 5 in the same tick, which makes
    // 17.
    tree.Tick(0.1f);  // both counters write the one shared variable
    EXPECT_EQ(tree.GetVariableValue<int>("hits"), 17);
    // The bound task sees the new value at once, with no rebuild, because it reads the variable
    // and not a copy taken while building.
    EXPECT_TRUE(tree.SetVariableValue("pace", 1.5f));
    EXPECT_FLOAT_EQ(first->speed.Get(), 1.5f);
}

TEST(BehaviourGraph, TaskCanStopSharingByTakingAFreshValue) {
    BehaviourTree tree;
    ASSERT_TRUE(BehaviourGraph::Build(Parse(R"({"variables": [{"name": "lock", "type": "float", "value": 0}],
        "root": {"type": "CountUp", "fields": {"speed": {"shared": "lock"}}}})"),
                                      tree));
    auto* task = dynamic_cast<CountUp*>(tree.GetRoot());
    ASSERT_NE(task, nullptr);
    // Assigning a whole new SharedFloat drops the link to the variable, whereas Set on the old one
    // would have written through to it. The 9 set next therefore stays in the task and "lock"
    // keeps its 0.
    task->speed = SharedFloat(3.0f);
    task->speed.Set(9.0f);
    EXPECT_FLOAT_EQ(tree.GetVariableValue<float>("lock"), 0.0f);
    EXPECT_FALSE(task->speed.IsShared());
}

TEST(BehaviourGraph, VariableAccessOfTheWrongTypeIsRefusedWithAWarning) {
    BehaviourTree tree;
    tree.SetName("Slime");
    tree.AddVariable<float>("range", 5.0f);
    LogCapture capture;
    // Types must match exactly: the int 3 is not converted to 3.0 for a float variable.
    EXPECT_FALSE(tree.SetVariableValue<int>("range", 3));
    EXPECT_FALSE(tree.SetVariableValue<bool>("missing", true));
    // A taken name gives null and leaves the existing variable with its type and value, as the 5
    // read next shows.
    EXPECT_EQ(tree.AddVariable<int>("range", 1), nullptr);
    EXPECT_FLOAT_EQ(tree.GetVariableValue<float>("range"), 5.0f);
    // The second argument is what the caller gets when the variable cannot be read as the
    // requested type.
    EXPECT_EQ(tree.GetVariableValue<int>("range", -1), -1);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning,
                                 "Behaviour tree 'Slime': variable 'range' is a float, not a int"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no variable 'missing' of type bool"));
}

struct BrokenGraph {
    const char* name;
    const char* json;
    // A part of the first reported message. Where it starts with a path, such as "root/children[0]
    // (Fly)", it also pins down which node is blamed.
    const char* problem;
    // False where the task structure itself cannot be built, such as an unknown type or a wrong
    // number of children. True where just a field or a variable is wrong and the tasks can still
    // be made.
    bool keepsRoot;
};

TEST(BehaviourGraph, ValidationNamesEachProblemAndBrokenStructureLeavesNoRoot) {
    const BrokenGraph rows[] = {
        {"not an object", R"([1, 2])", "the graph is not a JSON object", false},
        {"no root", R"({"variables": []})", "the graph has no root node", false},
        {"unknown type", R"({"root": {"type": "Sequence", "children": [{"type": "Fly"}]}})",
         "root/children[0] (Fly): unknown task type 'Fly'", false},
        {"leaf with children", R"({"root": {"type": "Wait", "children": [{"type": "Wait"}]}})",
         "root (Wait): a leaf task cannot have children", false},
        {"decorator without child", R"({"root": {"type": "Inverter"}})",
         "root (Inverter): needs at least 1 child", false},
        {"decorator with two",
         R"({"root": {"type": "Inverter", "children": [{"type": "Wait"}, {"type": "Wait"}]}})",
         "root (Inverter): takes at most 1 child, got 2", false},
        {"unknown field", R"({"root": {"type": "Wait", "fields": {"speed": 1}}})",
         "root (Wait): unknown field 'speed'", true},
        {"wrong value", R"({"root": {"type": "Wait", "fields": {"waitTime": "long"}}})",
         "root (Wait): field 'waitTime' expects a number", true},
        {"fraction for an integer", R"({"root": {"type": "CountUp", "fields": {"step": 1.5}}})",
         "root (CountUp): field 'step' expects a whole number", true},
        {"missing variable", R"({"root": {"type": "CountUp", "fields": {"counter": {"shared": "hits"}}}})",
         "root (CountUp): field 'counter' names no variable 'hits' of the tree", true},
        {"variable of another type",
         R"({"variables": [{"name": "hits", "type": "float"}], "root": {"type": "CountUp", "fields": {"counter": {"shared": "hits"}}}})",
         "names variable 'hits', a float, where a int is needed", true},
        {"variable without type", R"({"variables": [{"name": "x"}], "root": {"type": "Wait"}})",
         "variable 'x' has no known type", true},
        {"variable twice",
         R"({"variables": [{"name": "x", "type": "int"}, {"name": "x", "type": "int"}], "root": {"type": "Wait"}})",
         "variable 'x' is declared twice", true},
    };
    for (const BrokenGraph& row : rows) {
        SCOPED_TRACE(row.name);
        const nlohmann::json graph = Parse(row.json);
        std::vector<std::string> problems;
        EXPECT_FALSE(BehaviourGraph::Validate(graph, problems));
        ASSERT_FALSE(problems.empty());
        // Compares the first problem alone, so a row whose graph leads to further messages does
        // not fail because of them.
        EXPECT_NE(problems.front().find(row.problem), std::string::npos) << problems.front();

        BehaviourTree tree;
        tree.SetName("Bat");
        LogCapture capture;
        // Build answers false for any problem, even when it leaves a usable root, so its result
        // alone does not say whether the tree can run.
        EXPECT_FALSE(BehaviourGraph::Build(graph, tree));
        EXPECT_EQ(tree.GetRoot() != nullptr, row.keepsRoot);
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Behaviour tree 'Bat': "));
        // A tree without a root answers Failure. The kept roots are Wait or CountUp tasks, which
        // answer Running or Success, so Failure here tells the two groups apart.
        EXPECT_EQ(tree.Tick(0.1f) == TaskStatus::Failure, !row.keepsRoot);
    }
}

TEST(BehaviourGraph, CleanGraphValidates) {
    std::vector<std::string> problems;
    // Validation needs no tree. The vector is given as an object without "z" and the object
    // variable as a string, and both must pass without a message.
    EXPECT_TRUE(BehaviourGraph::Validate(
        Parse(R"({"variables": [{"name": "v", "type": "vector", "value": {"x": 1, "y": 2}},
                                {"name": "target", "type": "object", "value": "sprite"},
                                {"name": "on", "type": "bool", "value": true}],
                  "root": {"type": "Repeater", "fields": {"count": 3, "endOnFailure": true},
                           "children": [{"type": "Selector", "children": [{"type": "Wait"}]}]}})"),
        problems));
    EXPECT_TRUE(problems.empty());
}

TEST(TaskRegistry, KnowsTheBuiltInNodesAndRefusesASecondRegistration) {
    for (const char* name :
         {"Sequence", "Selector", "Parallel", "Repeater", "Inverter", "ReturnSuccess", "Wait"}) {
        SCOPED_TRACE(name);
        const TaskTypeInfo* info = TaskRegistry::Get().Find(name);
        ASSERT_NE(info, nullptr);
        EXPECT_NE(info->create(), nullptr);
    }
    LogCapture capture;
    // The refused registration must also leave the first one in place, which is why the type
    // created for "Wait" is checked again below.
    EXPECT_FALSE(TaskRegistry::Get().Register<CountUp>("Wait"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "task type 'Wait' is already registered"));
    // The created task is a temporary that lives until the end of this statement, long enough for
    // the cast on its raw pointer.
    EXPECT_NE(dynamic_cast<WaitTask*>(TaskRegistry::Get().Find("Wait")->create().get()), nullptr);
}

}  // namespace
}  // namespace engine
