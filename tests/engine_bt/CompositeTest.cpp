// Composites and decorators over scripted tasks: the order children run in, what each
// node answers, and how running children are resumed or cut short.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ScriptedTask.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/Inverter.h"
#include "engine/bt/ParallelTask.h"
#include "engine/bt/Repeater.h"
#include "engine/bt/ReturnSuccess.h"
#include "engine/bt/SelectorTask.h"
#include "engine/bt/SequenceTask.h"
#include "engine/bt/WaitTask.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

using testing::ScriptedTask;
constexpr TaskStatus S = TaskStatus::Success;
constexpr TaskStatus F = TaskStatus::Failure;
constexpr TaskStatus R = TaskStatus::Running;

class TreeTest : public ::testing::Test {
protected:
    // Each leaf gets a pointer to the one journal, so entries from different tasks land in a
    // single list and their relative order can be compared. The label tells the entries apart.
    std::unique_ptr<ScriptedTask> Leaf(const std::string& label, std::vector<TaskStatus> script) {
        return std::make_unique<ScriptedTask>(label, std::move(script), &journal);
    }
    // Children are handed over in list order, which is the order in which the composites run them.
    // The node comes back as its own type, so a caller can still set its fields, and it converts
    // to a Task pointer for SetRoot.
    template <typename Parent>
    std::unique_ptr<Parent> Node(std::vector<std::unique_ptr<Task>> children) {
        auto node = std::make_unique<Parent>();
        for (auto& child : children) node->AddChild(std::move(child));
        return node;
    }
    template <typename... Tasks>
    static std::vector<std::unique_ptr<Task>> List(std::unique_ptr<Tasks>... tasks) {
        // A braced initializer would have to copy the unique_ptrs, which cannot be copied, so they
        // are moved in one by one. The comma fold runs left to right and keeps the argument order
        // as the child order.
        std::vector<std::unique_ptr<Task>> list;
        (list.push_back(std::move(tasks)), ...);
        return list;
    }
    // Emptying the journal while returning it means the next comparison sees just the events
    // logged since this call.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    // Declared before the tree so that it is destroyed after it: the leaves the tree owns hold a
    // pointer to this vector.
    std::vector<std::string> journal;
    BehaviourTree tree;
};

TEST_F(TreeTest, EveryTaskWakesOnceBeforeTheFirstTick) {
    tree.SetRoot(Node<SequenceTask>(List(Leaf("a", {S}), Leaf("b", {S}))));
    // Both leaves succeed at once, so one tick runs the whole sequence and the second tick starts
    // it afresh. That gives 2 awake entries and then 6 entries for each tick, 14 in all, with no
    // waking before the second run.
    tree.Tick(0.1f);
    tree.Tick(0.1f);
    const std::vector<std::string> expected = {
        "a awake", "b awake",        "a start",        "a tick Success", "a end",
        "b start", "b tick Success", "b end",          "a start",        "a tick Success",
        "a end",   "b start",        "b tick Success", "b end"};
    EXPECT_EQ(Take(), expected);
}

struct CompositeRow {
    const char* name;
    bool selector;
    std::vector<std::vector<TaskStatus>> scripts;
    TaskStatus answer;
    // Needs an entry for each script, since both are read with the same index. A 0 marks a child
    // the composite must not reach.
    std::vector<int> ticksPerChild;
};

TEST_F(TreeTest, SequenceAndSelectorAnswerByTheirChildren) {
    const CompositeRow rows[] = {
        {"sequence all succeed", false, {{S}, {S}, {S}}, S, {1, 1, 1}},
        {"sequence stops at first failure", false, {{S}, {F}, {S}}, F, {1, 1, 0}},
        {"empty sequence succeeds", false, {}, S, {}},
        {"selector stops at first success", true, {{F}, {S}, {S}}, S, {1, 1, 0}},
        {"selector all fail", true, {{F}, {F}}, F, {1, 1}},
        {"empty selector fails", true, {}, F, {}},
    };
    for (const CompositeRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::unique_ptr<Task>> children;
        // Ownership moves to the tree below, but the tick counts are read afterwards, so raw
        // pointers are kept. They are used before the next row replaces the root.
        std::vector<ScriptedTask*> leaves;
        for (std::size_t i = 0; i < row.scripts.size(); ++i) {
            auto leaf = Leaf(std::to_string(i), row.scripts[i]);
            leaves.push_back(leaf.get());
            children.push_back(std::move(leaf));
        }
        if (row.selector) {
            tree.SetRoot(Node<SelectorTask>(std::move(children)));
        } else {
            tree.SetRoot(Node<SequenceTask>(std::move(children)));
        }
        // One tick is enough because no script in the table answers Running. In the row F, S, S
        // the selector ticks the failing child, then the succeeding one, and answers without
        // touching the third, hence counts of 1, 1, 0.
        EXPECT_EQ(tree.Tick(0.1f), row.answer);
        for (std::size_t i = 0; i < leaves.size(); ++i) {
            EXPECT_EQ(leaves[i]->ticks, row.ticksPerChild[i]) << "child " << i;
        }
    }
}

TEST_F(TreeTest, SequenceResumesItsRunningChildWithoutRerunningEarlierOnes) {
    auto first = Leaf("first", {S});
    auto second = Leaf("second", {R, R, S});
    ScriptedTask* firstPtr = first.get();
    // The first tick runs "first" to Success and goes straight on to "second", which answers
    // Running. Ticks two and three go directly to "second", so "first" still has a single tick
    // when the sequence succeeds.
    tree.SetRoot(Node<SequenceTask>(List(std::move(first), std::move(second))));

    EXPECT_EQ(tree.Tick(0.1f), R);
    EXPECT_EQ(tree.Tick(0.1f), R);
    EXPECT_EQ(tree.Tick(0.1f), S);
    EXPECT_EQ(firstPtr->ticks, 1);
}

TEST_F(TreeTest, SelectorFallsThroughARunningThenFailingChild) {
    auto attack = Leaf("attack", {R, F});
    auto roam = Leaf("roam", {S});
    ScriptedTask* roamPtr = roam.get();
    tree.SetRoot(Node<SelectorTask>(List(std::move(attack), std::move(roam))));

    EXPECT_EQ(tree.Tick(0.1f), R);
    EXPECT_EQ(roamPtr->ticks, 0);
    // The attack fails on this tick and the selector moves on to roam within the same tick, so no
    // tick is lost between a failing child and the next one.
    EXPECT_EQ(tree.Tick(0.1f), S);
    EXPECT_EQ(roamPtr->ticks, 1);
}

TEST_F(TreeTest, ParallelSucceedsWhenAllDidAndFailsAtTheFirstFailureCuttingTheRestShort) {
    // After two ticks "a" has succeeded but "b" is still running, so the node stays Running. The
    // third tick brings the last Success and with it the node's own.
    tree.SetRoot(Node<ParallelTask>(List(Leaf("a", {R, S}), Leaf("b", {R, R, S}))));
    EXPECT_EQ(tree.Tick(0.1f), R);
    EXPECT_EQ(tree.Tick(0.1f), R);
    EXPECT_EQ(tree.Tick(0.1f), S);

    tree.SetRoot(Node<ParallelTask>(List(Leaf("slow", {R}), Leaf("bad", {R, F}))));
    // Drops what the first parallel logged, so the log below belongs to the second one.
    Take();
    EXPECT_EQ(tree.Tick(0.1f), R);
    EXPECT_EQ(tree.Tick(0.1f), F);
    const std::vector<std::string> log = Take();
    // Guards the index below: size() is unsigned, so subtracting 2 from a shorter log would wrap
    // around.
    ASSERT_GE(log.size(), 2u);
    // The failing child ends first, and then the sibling that is still running is ended too,
    // although its script never finishes.
    EXPECT_EQ(log[log.size() - 2], "bad end");
    EXPECT_EQ(log.back(), "slow end");
}

TEST_F(TreeTest, RepeaterRunsItsChildCountTimesOnePerTick) {
    auto repeater = std::make_unique<Repeater>();
    repeater->count = 3;
    auto leaf = Leaf("shot", {S});
    ScriptedTask* leafPtr = leaf.get();
    repeater->AddChild(std::move(leaf));
    tree.SetRoot(std::move(repeater));

    // The child succeeds on each tick, yet the repeater answers Running until the third success
    // completes its count. It does not run the child several times within a tick.
    EXPECT_EQ(tree.Tick(0.1f), R);
    EXPECT_EQ(tree.Tick(0.1f), R);
    EXPECT_EQ(tree.Tick(0.1f), S);
    EXPECT_EQ(leafPtr->ticks, 3);
}

TEST_F(TreeTest, RepeaterForeverUntilFailureEndsOnTheChildsFirstFailure) {
    auto repeater = std::make_unique<Repeater>();
    repeater->repeatForever = true;
    repeater->endOnFailure = true;
    // The five entries are used one per tick. A Success and a Running both come out as Running,
    // because a finished run is simply followed by another, and the Failure in fifth place ends
    // the repeater.
    repeater->AddChild(Leaf("probe", {S, R, S, S, F}));
    tree.SetRoot(std::move(repeater));

    std::vector<TaskStatus> answers;
    for (int i = 0; i < 5; ++i) answers.push_back(tree.Tick(0.1f));
    EXPECT_EQ(answers, (std::vector<TaskStatus>{R, R, R, R, F}));
}

TEST_F(TreeTest, RepeaterForeverIgnoresFailuresWithoutEndOnFailure) {
    auto repeater = std::make_unique<Repeater>();
    repeater->repeatForever = true;
    repeater->AddChild(Leaf("probe", {F}));
    tree.SetRoot(std::move(repeater));
    // With endOnFailure left at its default, a failed run counts as just another run, so the
    // answer stays Running.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(tree.Tick(0.1f), R);
}

TEST_F(TreeTest, InverterAndReturnSuccessReshapeTheAnswerAndPassRunning) {
    struct Row {
        bool inverter;
        TaskStatus child;
        TaskStatus answer;
    };
    const Row rows[] = {{true, S, F},  {true, F, S},  {true, R, R},
                        {false, S, S}, {false, F, S}, {false, R, R}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.inverter ? "inverter " : "return-success ") +
                     std::string(TaskStatusName(row.child)));
        // Held by the common base so that adding the child and setting the root are the same for
        // both decorators.
        std::unique_ptr<Decorator> decorator;
        if (row.inverter) {
            decorator = std::make_unique<Inverter>();
        } else {
            decorator = std::make_unique<ReturnSuccess>();
        }
        decorator->AddChild(Leaf("child", {row.child}));
        tree.SetRoot(std::move(decorator));
        EXPECT_EQ(tree.Tick(0.1f), row.answer);
    }
}

TEST_F(TreeTest, RootRestartsAfterCompletingUnlessTurnedOff) {
    auto leaf = Leaf("once", {S});
    ScriptedTask* leafPtr = leaf.get();
    tree.SetRoot(std::move(leaf));
    tree.Tick(0.1f);
    tree.Tick(0.1f);
    EXPECT_EQ(leafPtr->ticks, 2);

    // Turning the flag off does not freeze the tree at once: the next tick still runs the leaf,
    // bringing it to 3. The tick after that finds the tree complete and leaves the leaf alone.
    tree.restartWhenComplete = false;
    tree.Tick(0.1f);
    tree.Tick(0.1f);
    EXPECT_EQ(leafPtr->ticks, 3);
    EXPECT_TRUE(tree.IsComplete());
    // Reset clears the completed state, so the leaf runs again even with restarting turned off.
    tree.Reset();
    tree.Tick(0.1f);
    EXPECT_EQ(leafPtr->ticks, 4);
}

TEST_F(TreeTest, StopEndsRunningTasksAndResetTellsEveryTask) {
    tree.SetRoot(Node<SequenceTask>(List(Leaf("walk", {R}), Leaf("attack", {S}))));
    tree.Tick(0.1f);
    Take();
    tree.Reset();
    // The running task is ended before the resets go out, and "attack" is told as well although it
    // never started. The tick that follows logs no second "awake": a reset does not repeat the
    // waking.
    EXPECT_EQ(Take(), (std::vector<std::string>{"walk end", "walk reset", "attack reset"}));
    tree.Tick(0.1f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"walk start", "walk tick Running"}));
}

TEST_F(TreeTest, WaitRunsForItsTimeInTreeTicks) {
    auto wait = std::make_unique<WaitTask>();
    wait->waitTime = 0.5f;
    tree.SetRoot(std::move(wait));
    // Starts at 1 because the loop counts just the Running answers and the finishing tick comes on
    // top. The tick that starts the wait already uses up time, so 0.5 seconds at 1/60 take 30
    // ticks, not 31.
    int ticks = 1;
    while (tree.Tick(1.0f / 60.0f) == R) ++ticks;
    EXPECT_EQ(ticks, 30);
}

TEST_F(TreeTest, RandomWaitDrawsItsTimeAtEachStart) {
    auto script = std::make_shared<ScriptedRandomSource>();
    // The queued number is the drawn time itself, not a fraction of the range: 0.25 seconds at
    // 0.05 per tick make 5 ticks. As a fraction it would give 0.1 + 0.25 * 1.9 = 0.575 seconds and
    // 12 ticks.
    script->QueueFloat(0.25f);
    ScopedRandomSource scope(script);
    auto wait = std::make_unique<WaitTask>();
    wait->randomWait = true;
    wait->randomWaitMin = 0.1f;
    wait->randomWaitMax = 2.0f;
    tree.SetRoot(std::move(wait));
    int ticks = 1;
    while (tree.Tick(0.05f) == R) ++ticks;
    EXPECT_EQ(ticks, 5);
}

TEST_F(TreeTest, TaskCannotReplaceItsTreeWhileTheTreeTicks) {
    class Replacer : public ActionTask {
    protected:
        TaskStatus OnTick() override {
            // Accepting this call would destroy the task whose OnTick is still executing, so the
            // tree has to refuse it.
            GetTree()->SetRoot(std::make_unique<WaitTask>());
            return TaskStatus::Running;
        }
    };
    tree.SetName("Golem");
    tree.SetRoot(std::make_unique<Replacer>());
    LogCapture capture;
    EXPECT_EQ(tree.Tick(0.1f), R);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning,
                                 "Behaviour tree 'Golem': the tree cannot be replaced while it ticks"));
    // The old root is still in place, so the refused call changed nothing beyond the warning.
    EXPECT_NE(dynamic_cast<Replacer*>(tree.GetRoot()), nullptr);
}

TEST_F(TreeTest, ThrowingTaskFailsWithALogLineAndTheTreeGoesOn) {
    class Throwing : public ActionTask {
    protected:
        TaskStatus OnTick() override { throw std::runtime_error("boom"); }
    };
    auto thrower = std::make_unique<Throwing>();
    thrower->SetName("Thrower");
    tree.SetName("Monster");
    tree.SetRoot(Node<SelectorTask>(List(std::move(thrower), Leaf("fallback", {S}))));
    LogCapture capture;
    // The exception does not leave Tick. It counts as a Failure of that task, which is why the
    // selector goes on to the fallback and answers Success.
    EXPECT_EQ(tree.Tick(0.1f), S);
    EXPECT_TRUE(capture.Contains(LogLevel::Exception,
                                 "Behaviour tree 'Monster': task 'Thrower' threw in OnTick: boom"));
}

}  // namespace
}  // namespace engine
