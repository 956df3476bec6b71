// The tree component on an object: ticked once per frame while enabled, ended when
// disabled, reset and restarted when enabled again, with paths resolved below its object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScriptedTask.h"
#include "engine/bt/BehaviourTreeTypes.h"
#include "engine/bt/BehaviourTreeComponent.h"
#include "engine/bt/SequenceTask.h"
#include "engine/bt/TaskRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

using testing::ScriptedTask;

// Counts game time and the runs it was given; keeps a field across lives.
class Patrol : public ActionTask {
public:
    // Refers to the tree variable when the graph writes {"shared": "walked"}, so what a tick
    // stores here can be read back through the component's GetVariableValue.
    SharedFloat walked;
    SharedGameObject marker;
    Handle<BehaviourTreeComponent> brain;
    // Counts resets, not starts. The first run of a tree brings no reset, so one trip to the pool
    // and back gives 1. It is not listed in ENGINE_TASK below, so it is not among the fields a
    // graph names.
    int lives = 0;

protected:
    void OnReset() override { ++lives; }
    TaskStatus OnTick() override {
        // The engine steps 60 frames a second at normal speed, so 30 ticks add 30 * 1/60 = 0.5.
        walked.Set(walked.Get() + DeltaTime());
        // Staying Running keeps the same run going from frame to frame, so the distance grows
        // without a restart in between.
        return TaskStatus::Running;
    }
};
// Makes the type known by the name "Patrol", with the three fields that graph documents below set
// by name.
ENGINE_TASK(Patrol, TASK_FIELD(walked), TASK_FIELD(marker), TASK_FIELD(brain));

// The engine is one shared instance, so it is reset both before and after each test. The monster
// belongs to the engine and the pointer is only good until that reset.
class TreeComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterBehaviourTreeTypes();  // documents name the tree component
        Engine::Get().Reset();
        monster = GameObject::Create("Monster");
    }
    void TearDown() override { Engine::Get().Reset(); }

    GameObject* monster = nullptr;
    std::vector<std::string> journal;
};

TEST_F(TreeComponentTest, TicksOncePerFrameOnGameTimeWhileEnabled) {
    auto* component = monster->AddComponent<BehaviourTreeComponent>();
    auto sequence = std::make_unique<SequenceTask>();
    auto walk =
        std::make_unique<ScriptedTask>("walk", std::vector<TaskStatus>{TaskStatus::Running}, &journal);
    // The task moves into the tree on the next lines, so a plain pointer is kept to read its
    // counter. It stays valid as long as the tree holds this root.
    ScriptedTask* walkPtr = walk.get();
    sequence->AddChild(std::move(walk));
    component->GetTree().SetRoot(std::move(sequence));

    Engine::Get().Tick(5);
    EXPECT_EQ(walkPtr->ticks, 5);
    Time::SetTimeScale(0.0f);
    Engine::Get().Tick(2);
    // A time scale of zero does not stop the ticking: 5 ticks before plus 2 now make 7. Only the
    // delta handed to the tasks falls to zero, so a task must not treat a tick as time passed.
    EXPECT_EQ(walkPtr->ticks, 7);
    EXPECT_FLOAT_EQ(component->GetTree().GetDeltaTime(), 0.0f);
}

TEST_F(TreeComponentTest, DisabledMidRunEndsTheRunningTaskAndReEnabledResetsAndStartsOver) {
    auto* component = monster->AddComponent<BehaviourTreeComponent>();
    auto sequence = std::make_unique<SequenceTask>();
    sequence->AddChild(
        std::make_unique<ScriptedTask>("aim", std::vector<TaskStatus>{TaskStatus::Success}, &journal));
    sequence->AddChild(
        std::make_unique<ScriptedTask>("walk", std::vector<TaskStatus>{TaskStatus::Running}, &journal));
    component->GetTree().SetRoot(std::move(sequence));
    Engine::Get().Tick(2);
    // Drops the awake, start and tick lines of the first two frames, so the next check sees just
    // what disabling causes.
    journal.clear();

    component->SetEnabled(false);  // the monster died
    Engine::Get().Tick(3);
    // Only "walk" was still running. "aim" had succeeded and ended in the first frame, so it gets
    // no second end, and the three frames after that tick nothing.
    EXPECT_EQ(journal, (std::vector<std::string>{"walk end"}));
    journal.clear();

    component->SetEnabled(true);  // reset for its next life
    // The reset happens inside SetEnabled, before another frame is ticked. It reaches each child
    // in order, also "aim", which was not running when the component was disabled.
    EXPECT_EQ(journal, (std::vector<std::string>{"aim reset", "walk reset"}));
    journal.clear();
    Engine::Get().Tick(1);
    // The sequence begins again at its first child although it was cut off at the second. No awake
    // line appears, since waking is not repeated for a new life.
    EXPECT_EQ(journal, (std::vector<std::string>{"aim start", "aim tick Success", "aim end", "walk start",
                                                 "walk tick Running"}));
}

TEST_F(TreeComponentTest, PooledObjectKeepsTaskFieldsAndVariablesAcrossLives) {
    GameObject* flag = GameObject::Create("flag");
    // The flag has to hang below the monster before the graph is built, because the path "flag" is
    // looked up from the component's own object during the build.
    flag->GetTransform()->SetParent(monster->GetTransform());
    auto* component = monster->AddComponent<BehaviourTreeComponent>();
    component->graph.json = nlohmann::json::parse(R"({
        "variables": [{"name": "walked", "type": "float", "value": 0}],
        "root": {"type": "Patrol", "fields": {"walked": {"shared": "walked"}, "marker": "flag"}}})");
    // The component woke when it was added, before it had a graph, so the tree must be built by an
    // explicit call here.
    ASSERT_TRUE(component->RebuildFromGraph());
    auto* patrol = dynamic_cast<Patrol*>(component->GetTree().GetRoot());
    ASSERT_NE(patrol, nullptr);
    // The first Get reads the shared value, which is a handle, and the second turns the handle
    // into the object.
    EXPECT_EQ(patrol->marker.Get().Get(), flag);

    Engine::Get().Tick(30);
    EXPECT_NEAR(component->GetVariableValue<float>("walked"), 0.5f, 1e-4f);
    monster->SetActive(false);  // back to the pool
    // These 30 frames pass while the object is inactive and must add nothing to the distance.
    Engine::Get().Tick(30);
    monster->SetActive(true);
    Engine::Get().Tick(30);

    EXPECT_EQ(patrol->lives, 1);
    // The same pointer shows that the tree was reset in place and not rebuilt, which is why fields
    // such as lives survive.
    EXPECT_EQ(dynamic_cast<Patrol*>(component->GetTree().GetRoot()), patrol);
    // 0.5 from the first life plus 0.5 from the second. Had the reset put the variable back to its
    // declared 0, this would read 0.5.
    EXPECT_NEAR(component->GetVariableValue<float>("walked"), 1.0f, 1e-4f);
}

TEST_F(TreeComponentTest, ObjectAndComponentFieldsResolveBelowTheOwnerOrAreReported) {
    GameObject* flag = GameObject::Create("flag");
    flag->GetTransform()->SetParent(monster->GetTransform());
    auto* component = monster->AddComponent<BehaviourTreeComponent>();
    // The path "." names the owner itself. The field is a component handle, so the object found is
    // then searched for a component of that type.
    component->graph.json =
        nlohmann::json::parse(R"({"root": {"type": "Patrol", "fields": {"brain": "."}}})");
    ASSERT_TRUE(component->RebuildFromGraph());
    EXPECT_EQ(dynamic_cast<Patrol*>(component->GetTree().GetRoot())->brain.Get(), component);

    struct Row {
        const char* fields;
        const char* problem;
    };
    // One row for each way a reference can fail: no object at the path, an object without the
    // wanted component, and a value that is no path at all. The flag exists, so the second row
    // gets past the object lookup.
    const Row rows[] = {
        {R"({"marker": "nowhere"})", "field 'marker' names no object 'nowhere' below 'Monster'"},
        {R"({"brain": "flag"})", "field 'brain' names 'flag', which has no component of the field's type"},
        {R"({"marker": 3})", "field 'marker' expects null or an object path"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fields);
        // The nested braces become JSON objects, as each inner list is a pair that begins with a
        // string. For the first row this gives {"root": {"type": "Patrol", "fields": {"marker":
        // "nowhere"}}}.
        component->graph.json = {
            {"root", {{"type", "Patrol"}, {"fields", nlohmann::json::parse(row.fields)}}}};
        // A new capture for each row, so a warning from an earlier row cannot satisfy the check of
        // a later one.
        LogCapture capture;
        EXPECT_FALSE(component->RebuildFromGraph());
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, row.problem));
        // A failed rebuild still leaves the component with a root. The check does not tell whether
        // it is the earlier one.
        EXPECT_NE(component->GetTree().GetRoot(), nullptr);
    }
}

// Starts a shot routine on each tick, like a monster's attack: aim now, fire after a wait.
class Shoot : public ActionTask {
public:
    // Must be set before the first tick, since the routine writes through it without a null check.
    std::vector<std::string>* journal = nullptr;
    float fireDelay = 0.5f;

protected:
    TaskStatus OnTick() override {
        // The routine runs at once up to its first wait, so the "aim" line is written within this
        // tick. The task then succeeds while the routine is still waiting, so the shot outlives
        // the run that started it.
        StartCoroutine(ShotRoutine());
        return TaskStatus::Success;
    }

private:
    Coroutine ShotRoutine() {
        journal->push_back("aim at frame " + std::to_string(Time::FrameCount()));
        // After this wait the routine uses the task's journal again, so the task has to live at
        // least as long as the routine.
        co_await WaitForSeconds{fireDelay};
        journal->push_back("fire at frame " + std::to_string(Time::FrameCount()));
    }
};

TEST_F(TreeComponentTest, TaskRoutineRunsOnTheTreeComponentAndStopsWithIt) {
    auto* component = monster->AddComponent<BehaviourTreeComponent>();
    // With restart on, the finished root would run again and start further shots, and the journal
    // would hold more than one aim line.
    component->restartWhenComplete = false;
    auto shoot = std::make_unique<Shoot>();
    shoot->journal = &journal;
    component->GetTree().SetRoot(std::move(shoot));
    Engine::Get().Tick(40);
    // The aim falls in frame 1, and 0.5 seconds are 30 frames, so the shot comes in frame 31.
    EXPECT_EQ(journal, (std::vector<std::string>{"aim at frame 1", "fire at frame 31"}));

    journal.clear();
    // The root is complete and would stay so with restart off. The reset lets it run once more, in
    // frame 41.
    component->GetTree().Reset();
    Engine::Get().Tick(10);
    component->SetEnabled(false);  // died while aiming: the shot never comes
    // The second shot was due in frame 71. Disabling came after frame 50, and these frames run to
    // 90, well past the due time, so a surviving routine would show.
    Engine::Get().Tick(40);
    EXPECT_EQ(journal, (std::vector<std::string>{"aim at frame 41"}));
}

TEST_F(TreeComponentTest, RoutineOfAFreeStandingTreeIsRefusedWithAWarning) {
    // This tree is made directly, without a component, so there is no behaviour that could run the
    // routine.
    BehaviourTree tree;
    auto shoot = std::make_unique<Shoot>();
    shoot->journal = &journal;
    tree.SetRoot(std::move(shoot));
    LogCapture capture;
    tree.Tick(0.1f);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "a routine needs a tree on a behaviour-tree component"));
}

TEST_F(TreeComponentTest, FinishedRootStaysFinishedWhenRestartIsOff) {
    auto* component = monster->AddComponent<BehaviourTreeComponent>();
    component->restartWhenComplete = false;
    auto once =
        std::make_unique<ScriptedTask>("once", std::vector<TaskStatus>{TaskStatus::Success}, &journal);
    ScriptedTask* oncePtr = once.get();
    component->GetTree().SetRoot(std::move(once));
    Engine::Get().Tick(4);
    // The script repeats its last status without end, so a count of 1 after four frames comes from
    // the tree not restarting, not from the task running out of answers.
    EXPECT_EQ(oncePtr->ticks, 1);
    EXPECT_TRUE(component->GetTree().IsComplete());
}

// Answers each reference with null, which is enough for documents that name no objects.
class NoReferences : public FieldLoadContext {
public:
    Object* ResolveReference(const nlohmann::json&) override { return nullptr; }
};

TEST_F(TreeComponentTest, TemplateLoadRefusesABrokenGraphAndTakesAGoodOne) {
    ASSERT_NE(TypeRegistry::Find("BehaviourTreeComponent"), nullptr);
    auto* component = monster->AddComponent<BehaviourTreeComponent>();
    NoReferences context;
    {
        LogCapture capture;
        // The graph is checked while the fields load: an unknown task type makes the whole load
        // report failure, with the path to the bad task in the warning.
        EXPECT_FALSE(TypeRegistry::LoadFields(
            *component, nlohmann::json::parse(R"({"graph": {"root": {"type": "Fly"}}})"), context,
            "Monster"));
        EXPECT_TRUE(capture.Contains(LogLevel::Warning,
                                     "Behaviour-tree graph refused: root (Fly): unknown task type 'Fly'"));
        // The refused graph is not stored, so the component keeps the empty one it had.
        EXPECT_TRUE(component->graph.json.is_null());
    }
    EXPECT_TRUE(TypeRegistry::LoadFields(
        *component,
        nlohmann::json::parse(R"({"graph": {"root": {"type": "Wait"}}, "restartWhenComplete": false})"),
        context, "Monster"));
    EXPECT_FALSE(component->restartWhenComplete);
    EXPECT_EQ(component->graph.json["root"]["type"], "Wait");
}

TEST_F(TreeComponentTest, InstantiatedCloneBuildsItsOwnTreeFromTheCopiedGraph) {
    auto* component = monster->AddComponent<BehaviourTreeComponent>();
    component->graph.json = nlohmann::json::parse(R"({"variables": [{"name": "walked", "type": "float"}],
        "root": {"type": "Patrol", "fields": {"walked": {"shared": "walked"}}}})");
    GameObject* clone = Object::Instantiate(monster);
    auto* cloneTree = clone->GetComponent<BehaviourTreeComponent>();
    ASSERT_NE(cloneTree, nullptr);
    // Neither a rebuild call nor a frame came before this: the clone wakes with the copied graph
    // already in place and builds its tree then.
    ASSERT_NE(cloneTree->GetTree().GetRoot(), nullptr);
    Engine::Get().Tick(30);
    // The variable is declared without a value here and still counts up from zero.
    EXPECT_NEAR(cloneTree->GetVariableValue<float>("walked"), 0.5f, 1e-4f);
    EXPECT_EQ(component->GetTree().GetRoot(), nullptr);  // the original woke before it had a graph
}

}  // namespace
}  // namespace engine
