// ActionBasic: one action starts per step, conditions refuse, skip or end an action,
// parallel groups end with their last member, and waits count their own clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "SteppedFrameTest.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "framework/ActionBasic.h"

namespace {

// Records its hooks; ends itself after `steps` updates (never when 0).
class Probe : public ActionBasic::ActionBase {
public:
    // The log is borrowed and must outlive the probe. Several probes can share one log, where the
    // tag tells their entries apart.
    explicit Probe(std::vector<std::string>* log, std::string tag, int steps = 0)
        : m_log(log), m_tag(std::move(tag)), m_steps(steps) {}

protected:
    void OnInit() override { m_log->push_back(m_tag + ".init"); }
    void OnUpdate() override {
        m_log->push_back(m_tag + ".update");
        // With zero steps the first test fails and nothing is counted, so the probe runs until
        // something else ends it. With two, the second update calls End after logging itself,
        // which puts "a.end" behind the second "a.update".
        if (m_steps > 0 && ++m_done == m_steps) End();
    }
    void OnForceEnd() override { m_log->push_back(m_tag + ".force"); }
    void OnEnd() override { m_log->push_back(m_tag + ".end"); }

private:
    std::vector<std::string>* m_log;
    std::string m_tag;
    int m_steps;
    int m_done = 0;
};

// The queue moves only when a test calls Step, so each expected log can be traced step by step.
// Every frame lasts 0.1 s of unscaled time.
class ActionBasicTest : public SteppedFrameTest {
protected:
    void SetUp() override {
        SteppedFrameTest::SetUp();
        actions.Init(false);
    }
    // One engine frame, then one step of the queue.
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The frame comes first, so that DeltaTime already belongs to it when it is passed to
            // the queue: 0.1 at normal speed, 0 when the time scale is 0.
            engine::Engine::Get().Tick();
            actions.OnUpdate(engine::Time::DeltaTime());
        }
    }

    ActionBasic actions;
    std::vector<std::string> log;
};

TEST_F(ActionBasicTest, TwoDelegatesRunOnConsecutiveSteps) {
    actions.AddActionDelegate([&] { log.push_back("first"); });
    actions.AddActionDelegate([&] { log.push_back("second"); });
    EXPECT_EQ(actions.GetActionCount(), 2);

    Step();
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    // A delegate ends in the step that runs it and leaves the queue at once, so the count falls
    // from 2 to 1.
    EXPECT_EQ(actions.GetActionCount(), 1);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(actions.GetActionCount(), 0);
}

// All set callbacks run in a single step, in the order plain, bool, int, string, each with its own
// result field as the argument.
TEST_F(ActionBasicTest, DelegateCallsEachSetCallbackWithItsValue) {
    auto delegate = std::make_shared<ActionBasic::ActionDelegate>();
    delegate->action = [&] { log.push_back("plain"); };
    delegate->actionbool = [&](bool v) { log.push_back(v ? "true" : "false"); };
    delegate->resultbool = true;
    delegate->actionint = [&](int v) { log.push_back(std::to_string(v)); };
    delegate->resultint = 7;
    delegate->actionstring = [&](const std::string& v) { log.push_back(v); };
    delegate->resultstring = "text";
    actions.AddAction(delegate);

    Step();

    EXPECT_EQ(log, (std::vector<std::string>{"plain", "true", "7", "text"}));
    EXPECT_TRUE(delegate->IsEnd());
}

TEST_F(ActionBasicTest, HeadRunsUntilItEndsThenTheNextStartsAtTheFollowingStep) {
    actions.AddAction(std::make_shared<Probe>(&log, "a", 2));
    actions.AddAction(std::make_shared<Probe>(&log, "b", 1));

    // Step 1 logs a.init and a.update, step 2 a.update and a.end, step 3 b.init, b.update and
    // b.end; step 4 finds the queue empty. An action is initialised when its turn comes and not
    // when it is added, or b.init would stand before a.end.
    Step(4);

    EXPECT_EQ(log, (std::vector<std::string>{"a.init", "a.update", "a.update", "a.end", "b.init", "b.update",
                                             "b.end"}));
    EXPECT_EQ(actions.GetActionCount(), 0);
}

// Each row sets the four conditions of one probe that never ends by itself. A refused start ends
// it right after its init. A true update condition ends it before its first update. A false
// continue condition holds back the updates without ending it, so only the init is logged.
TEST_F(ActionBasicTest, ConditionsRefuseSkipAndEndActions) {
    struct Row {
        const char* name;
        bool start;
        bool start1;
        bool update;
        bool proceed;
        std::vector<std::string> expected;
    };
    const Row rows[] = {
        {"all pass", true, true, false, true, {"p.init", "p.update", "p.update"}},
        {"start refused", false, true, false, true, {"p.init", "p.end"}},
        {"start on data refused", true, false, false, true, {"p.init", "p.end"}},
        {"update condition ends it", true, true, true, true, {"p.init", "p.end"}},
        {"continue condition skips", true, true, false, false, {"p.init"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        log.clear();
        // Probes from rows such as "all pass" never end and would still head the queue, keeping
        // this row's probe from starting.
        actions.ActionClear();
        auto probe = std::make_shared<Probe>(&log, "p");
        probe->ConditionBase = [&] { return row.start; };
        probe->ConditionBase1 = [](const std::any& data) { return std::any_cast<bool>(data); };
        // Must hold exactly a bool, since the any_cast in the condition throws on any other type.
        probe->ConditionBase1Data = row.start1;
        probe->ConditionUpdate = [&] { return row.update; };
        probe->ConditionContinue = [&] { return row.proceed; };
        actions.AddAction(probe);

        Step(2);

        EXPECT_EQ(log, row.expected);
    }
}

// The two start conditions are checked independently: the first refusal does not stop the second
// check, and each one ends the action, hence two "p.end" entries.
TEST_F(ActionBasicTest, BothStartConditionsFailingEndTheActionTwice) {
    auto probe = std::make_shared<Probe>(&log, "p");
    probe->ConditionBase = [] { return false; };
    probe->ConditionBase1 = [](const std::any&) { return false; };
    actions.AddAction(probe);

    Step();

    EXPECT_EQ(log, (std::vector<std::string>{"p.init", "p.end", "p.end"}));
}

TEST_F(ActionBasicTest, ParallelEndsWhenItsLastMemberEnds) {
    auto parallel = std::make_shared<ActionBasic::ActionParallel>();
    parallel->Add(std::make_shared<Probe>(&log, "a", 1));
    parallel->Add(std::make_shared<Probe>(&log, "b", 3));
    actions.AddAction(parallel);
    actions.AddActionDelegate([&] { log.push_back("after"); });

    // Member a ends in step 1 and b in step 3, which brings endCount to 2, the number of members,
    // and ends the group. The delegate behind it has to wait for step 4.
    Step(3);
    EXPECT_EQ(parallel->endCount, 2);
    EXPECT_TRUE(parallel->IsEnd());
    EXPECT_EQ(std::count(log.begin(), log.end(), "after"), 0);
    Step();
    EXPECT_EQ(log.back(), "after");
}

TEST_F(ActionBasicTest, ForcedParallelForcesItsMembers) {
    auto parallel = std::make_shared<ActionBasic::ActionParallel>();
    // Neither member ends by itself, so the ends logged below can come only from the forced end.
    parallel->Add(std::make_shared<Probe>(&log, "a"));
    parallel->Add(std::make_shared<Probe>(&log, "b"));
    actions.AddAction(parallel);
    Step();
    // Removes the init and update entries of the first step, so that only the forced end is
    // compared.
    log.clear();

    parallel->ForceEnd();

    // Each member is finished completely, force and then end, before the next one is touched.
    EXPECT_EQ(log, (std::vector<std::string>{"a.force", "a.end", "b.force", "b.end"}));
    EXPECT_TRUE(parallel->IsEnd());
}

// Two queues wait 0.5 s side by side while the time scale is 0. Ten frames make 1.0 s of real time
// but no game time, so only the real-time wait can run out.
TEST_F(ActionBasicTest, WaitOnGameTimeHoldsWhileTheGameIsStoppedAndTheRealTimeWaitDoesNot) {
    ActionBasic real;
    real.Init(true);
    actions.AddActionWaitDelegate(0.5f, [&] { log.push_back("game"); });
    real.AddActionIgnoreWaitDelegate(0.5f, [&] { log.push_back("real"); });
    engine::Time::SetTimeScale(0.0f);

    for (int i = 0; i < 10; ++i) {
        Step();
        // The step passed in is zero, so this wait cannot be adding it up and must take its time
        // from elsewhere.
        real.OnUpdate(0.0f);
    }
    EXPECT_EQ(log, std::vector<std::string>{"real"});

    engine::Time::SetTimeScale(1.0f);
    // Ten frames of 0.1 s give twice the game time the wait needs. The real queue is not stepped
    // here, so its entry cannot appear again.
    Step(10);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "game"}));
}

TEST_F(ActionBasicTest, DeInitEmptiesTheQueue) {
    actions.AddActionWait(5.0f);
    actions.AddActionDelegate([&] { log.push_back("never"); });

    actions.DeInit();
    // Stepping an emptied queue is allowed and starts nothing.
    Step(3);

    EXPECT_EQ(actions.GetActionCount(), 0);
    EXPECT_TRUE(log.empty());
}

}  // namespace
