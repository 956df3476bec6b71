// A task that stops its own tree from its tick, as a monster that dies inside its brain
// does: by disabling the tree component, deactivating its object or stopping the tree.
// The stop waits for the tick to unwind, then every running task ends once, children
// before parents, and the next run starts every task afresh.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ScriptedTask.h"
#include "engine/bt/BehaviourTreeComponent.h"
#include "engine/bt/SelectorTask.h"
#include "engine/bt/SequenceTask.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

using testing::ScriptedTask;
using Journal = std::vector<std::string>;

enum class Death { DisableComponent, DeactivateObject, StopTree };

// A composite that writes its own start and end into the journal, so the order of ends
// between parents and children shows.
template <typename Composite>
class Journaled : public Composite {
public:
    Journaled(std::string label, Journal* journal) : m_label(std::move(label)), m_journal(journal) {
        this->SetName(m_label);
    }

protected:
    void OnStart() override {
        m_journal->push_back(m_label + " start");
        Composite::OnStart();
    }
    void OnEnd() override { m_journal->push_back(m_label + " end"); }

private:
    std::string m_label;
    Journal* m_journal;
};

// Dies on its first tick ever, the way the row says, then answers as scripted.
class DyingTask : public ScriptedTask {
public:
    DyingTask(Death death, TaskStatus answer, Journal* journal)
        : ScriptedTask("die", {answer}, journal), m_death(death) {}

protected:
    TaskStatus OnTick() override {
        const TaskStatus answer = ScriptedTask::OnTick();
        if (ticks == 1) {
            switch (m_death) {
                case Death::DisableComponent:
                    GetComponent<BehaviourTreeComponent>()->SetEnabled(false);
                    break;
                case Death::DeactivateObject:
                    GetGameObject()->SetActive(false);
                    break;
                case Death::StopTree:
                    GetTree()->Stop();
                    break;
            }
        }
        return answer;
    }

private:
    Death m_death;
};

// Every task's hooks come in the order of a run: a tick or an end only inside a run
// started before it, and one end per start.
void ExpectWellFormedRuns(const Journal& journal) {
    std::map<std::string, bool> running;
    for (const std::string& line : journal) {
        const std::string label = line.substr(0, line.find(' '));
        const std::string hook = line.substr(line.find(' ') + 1);
        if (hook == "start") {
            EXPECT_FALSE(running[label]) << label << " started twice";
            running[label] = true;
        } else if (hook.starts_with("tick")) {
            EXPECT_TRUE(running[label]) << label << " ticked without a start";
        } else if (hook == "end") {
            EXPECT_TRUE(running[label]) << label << " ended without a run";
            running[label] = false;
        }
    }
}

struct DeathRow {
    std::string name;
    Death death;
    TaskStatus answer;
};

void PrintTo(const DeathRow& row, std::ostream* out) {
    *out << row.name;
}

class StopFromTaskTest : public ::testing::TestWithParam<DeathRow> {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        monster = GameObject::Create("Monster");
        brain = monster->AddComponent<BehaviourTreeComponent>();
    }
    void TearDown() override { Engine::Get().Reset(); }

    // brain: sequence [aim, fight: selector [die, flee], loot]
    void BuildTree(const DeathRow& row) {
        auto fight = std::make_unique<Journaled<SelectorTask>>("fight", &journal);
        fight->AddChild(std::make_unique<DyingTask>(row.death, row.answer, &journal));
        fight->AddChild(
            std::make_unique<ScriptedTask>("flee", std::vector<TaskStatus>{TaskStatus::Running}, &journal));
        auto root = std::make_unique<Journaled<SequenceTask>>("brain", &journal);
        root->AddChild(
            std::make_unique<ScriptedTask>("aim", std::vector<TaskStatus>{TaskStatus::Success}, &journal));
        root->AddChild(std::move(fight));
        root->AddChild(
            std::make_unique<ScriptedTask>("loot", std::vector<TaskStatus>{TaskStatus::Success}, &journal));
        brain->GetTree().SetRoot(std::move(root));
    }
    void Revive(Death death) {
        if (death == Death::DisableComponent) brain->SetEnabled(true);
        if (death == Death::DeactivateObject) monster->SetActive(true);
    }
    Journal Take() { return std::exchange(journal, {}); }

    GameObject* monster = nullptr;
    BehaviourTreeComponent* brain = nullptr;
    Journal journal;
};

TEST_P(StopFromTaskTest, StopTakesEffectWhenTheTickUnwindsAndTheNextRunStartsAfresh) {
    const DeathRow& row = GetParam();
    BuildTree(row);
    const std::string dieTick = std::string("die tick ") + std::string(TaskStatusName(row.answer));

    Engine::Get().Tick();
    const Journal deathFrame = Take();
    ExpectWellFormedRuns(deathFrame);
    EXPECT_EQ(deathFrame, (Journal{"aim awake", "die awake", "flee awake", "loot awake", "brain start",
                                   "aim start", "aim tick Success", "aim end", "fight start", "die start",
                                   dieTick, "die end", "fight end", "brain end"}));

    Engine::Get().Tick(2);
    const Journal afterDeath = Take();
    if (row.death != Death::StopTree) {
        EXPECT_EQ(afterDeath, Journal{});
        Revive(row.death);
        EXPECT_EQ(Take(), (Journal{"aim reset", "die reset", "flee reset", "loot reset"}));
        Engine::Get().Tick(2);
    }
    // The next run: every task that runs is started first.
    Journal nextLife = row.death == Death::StopTree ? afterDeath : Take();
    ExpectWellFormedRuns(nextLife);
    ASSERT_GE(nextLife.size(), 6u);
    EXPECT_EQ(
        Journal(nextLife.begin(), nextLife.begin() + 6),
        (Journal{"brain start", "aim start", "aim tick Success", "aim end", "fight start", "die start"}));
}

INSTANTIATE_TEST_SUITE_P(
    Deaths, StopFromTaskTest,
    ::testing::Values(DeathRow{"DisableComponentFailing", Death::DisableComponent, TaskStatus::Failure},
                      DeathRow{"DisableComponentRunning", Death::DisableComponent, TaskStatus::Running},
                      DeathRow{"DeactivateObjectFailing", Death::DeactivateObject, TaskStatus::Failure},
                      DeathRow{"DeactivateObjectRunning", Death::DeactivateObject, TaskStatus::Running},
                      DeathRow{"StopTreeFailing", Death::StopTree, TaskStatus::Failure},
                      DeathRow{"StopTreeSucceeding", Death::StopTree, TaskStatus::Success}),
    [](const ::testing::TestParamInfo<DeathRow>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
