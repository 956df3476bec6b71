// Cost of ticking many small behaviour trees, shaped like a monster's: a selector over
// an attack branch and a roam branch, with conditions reading shared variables.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/bt/ActionTask.h"
#include "engine/bt/BehaviourGraph.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/ConditionalTask.h"
#include "engine/bt/TaskRegistry.h"

namespace engine {
namespace {

// Succeeds while the shared distance is within range.
class InRange : public ConditionalTask {
public:
    SharedFloat distance;
    float range = 7.0f;

protected:
    TaskStatus OnTick() override {
        return distance.Get() <= range ? TaskStatus::Success : TaskStatus::Failure;
    }
};
ENGINE_TASK(InRange, TASK_FIELD(distance), TASK_FIELD(range));

// Walks the shared distance back and forth; runs for a few ticks each time.
class Step : public ActionTask {
public:
    SharedFloat distance;
    float speed = 0.5f;
    int ticksPerRun = 3;

protected:
    void OnStart() override { m_ticks = 0; }
    TaskStatus OnTick() override {
        float d = distance.Get() + speed;
        if (d > 12.0f || d < 0.0f) {
            speed = -speed;
            d = distance.Get();
        }
        distance.Set(d);
        return ++m_ticks >= ticksPerRun ? TaskStatus::Success : TaskStatus::Running;
    }

private:
    int m_ticks = 0;
};
ENGINE_TASK(Step, TASK_FIELD(distance), TASK_FIELD(speed), TASK_FIELD(ticksPerRun));

// Twelve nodes.
constexpr const char* kGraph = R"({
  "variables": [{"name": "distance", "type": "float", "value": 3}],
  "root": {"type": "Selector", "children": [
    {"type": "Sequence", "children": [
      {"type": "InRange", "fields": {"distance": {"shared": "distance"}, "range": 5}},
      {"type": "Inverter", "children": [{"type": "InRange", "fields": {"distance": {"shared": "distance"}, "range": 1}}]},
      {"type": "Step", "fields": {"distance": {"shared": "distance"}, "speed": 0.4}}
    ]},
    {"type": "Sequence", "children": [
      {"type": "ReturnSuccess", "children": [{"type": "InRange", "fields": {"distance": {"shared": "distance"}}}]},
      {"type": "Repeater", "fields": {"count": 2}, "children": [
        {"type": "Step", "fields": {"distance": {"shared": "distance"}, "speed": -0.3}}]},
      {"type": "Wait", "fields": {"waitTime": 0.05}}
    ]}
  ]}})";

// Budget: 100 trees of 12 nodes ticked once cost at most 30 microseconds (release, one core).
void BM_TickMonsterTrees(benchmark::State& state) {
    const nlohmann::json graph = nlohmann::json::parse(kGraph);
    const int count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<BehaviourTree>> trees;
    for (int i = 0; i < count; ++i) {
        auto tree = std::make_unique<BehaviourTree>();
        BehaviourGraph::Build(graph, *tree);
        tree->SetVariableValue("distance", static_cast<float>(i % 12));
        trees.push_back(std::move(tree));
    }
    for (auto _ : state) {
        for (const auto& tree : trees) {
            benchmark::DoNotOptimize(tree->Tick(1.0f / 60.0f));
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TickMonsterTrees)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
