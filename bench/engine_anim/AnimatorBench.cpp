// Cost of one frame of the battle's animators: monsters whose controllers walk, attack,
// idle and die through cross-fading transitions (one of them on exit time), with clip
// events calling back into the monster, as the game's monster controllers do.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/AllocationCounter.h"

namespace engine {

// What hears the clip events.
class BenchMonster : public Behaviour {
public:
    void OnStep() { ++steps; }
    void OnAttackHit() { ++attacks; }
    int steps = 0;
    int attacks = 0;
};
ENGINE_COMPONENT(BenchMonster, Behaviour);
// The clips in the JSON name these methods as strings, so renaming one means changing its
// "function" entry too.
ENGINE_METHODS(BenchMonster, OnStep, OnAttackHit);

}  // namespace engine

namespace {

using namespace engine;

// The numbers tested against "state" are those StateAt returns: 1 walk, 2 attack, 0 idle, 3 death.
// No transition leads from attack straight to idle: when the number turns to 0 during an attack,
// the way goes through walk, whose own condition then leads on to idle. The two exit-time
// transitions out of attack test for 2 and for anything but 2, so their conditions never hold
// together.
constexpr const char* kMonsterController = R"({
  "parameters": [{"name": "state", "type": "int"}, {"name": "direction", "type": "int"}],
  "clips": [{"name": "walk", "length": 0.8, "loop": true, "events": [{"time": 0.4, "function": "OnStep"}]},
            {"name": "attack", "length": 0.5, "events": [{"time": 0.25, "function": "OnAttackHit"}]}],
  "states": [{"name": "walk", "clip": "walk"}, {"name": "idle", "length": 1.0, "loop": true},
             {"name": "attack", "clip": "attack"}, {"name": "death", "length": 0.6}],
  "transitions": [
    {"from": "any", "to": "death", "conditions": [{"parameter": "state", "mode": "equals", "threshold": 3}]},
    {"from": "walk", "to": "attack", "duration": 0.05, "conditions": [{"parameter": "state", "mode": "equals", "threshold": 2}]},
    {"from": "idle", "to": "attack", "duration": 0.05, "conditions": [{"parameter": "state", "mode": "equals", "threshold": 2}]},
    {"from": "walk", "to": "idle", "duration": 0.1, "conditions": [{"parameter": "state", "mode": "equals", "threshold": 0}]},
    {"from": "idle", "to": "walk", "duration": 0.1, "conditions": [{"parameter": "direction", "mode": "equals", "threshold": 1}, {"parameter": "state", "mode": "notEqual", "threshold": 2}]},
    {"from": "attack", "to": "walk", "hasExitTime": true, "exitTime": 1.0, "duration": 0.1, "conditions": [{"parameter": "state", "mode": "notEqual", "threshold": 2}]},
    {"from": "attack", "to": "attack", "hasExitTime": true, "exitTime": 1.0, "conditions": [{"parameter": "state", "mode": "equals", "threshold": 2}]},
    {"from": "death", "to": "walk", "hasExitTime": true, "exitTime": 1.0, "duration": 0.1, "conditions": [{"parameter": "state", "mode": "equals", "threshold": 1}]}]
})";

// A monster's two seconds: walk, attack, idle, die, each monster at its own point of it.
constexpr int kCycleFrames = 120;
// Expects a frame already wrapped to 0 to 119. The 30 attack frames last 0.5 s at 60 frames per
// second, exactly the length of the attack clip.
int StateAt(int frame) {
    if (frame < 50) return 1;
    if (frame < 80) return 2;
    if (frame < 100) return 0;
    return 3;
}

// Budget: 100 animators at most 30 microseconds per frame, allocation-free.
void BM_AnimatorsFrame(benchmark::State& state) {
    Engine::Get().Reset();
    // Parsed once and shared by all animators, so the JSON work stays out of the timed loop.
    const auto controller = std::make_shared<const AnimatorController>(
        *AnimatorController::Parse(kMonsterController, "BenchMonster"));
    const int count = static_cast<int>(state.range(0));
    std::vector<Animator*> animators;
    std::vector<BenchMonster*> monsters;
    for (int i = 0; i < count; ++i) {
        GameObject* object = GameObject::Create("monster");
        monsters.push_back(object->AddComponent<BenchMonster>());
        Animator* animator = object->AddComponent<Animator>();
        animator->SetController(controller);
        animators.push_back(animator);
    }
    Engine::Get().Tick();  // wakes everything up
    constexpr float kFrame = 1.0f / 60.0f;
    int frame = 0;
    auto step = [&] {
        for (int i = 0; i < count; ++i) {
            // Shifting each monster by 7 frames spreads the states over the crowd: at frame 0,
            // monster 10 is at 70 and attacks, while monster 20 is at 140, wrapped to 20, and
            // walks. As 7 and 120 share no factor, 100 monsters get 100 different points.
            const int state = StateAt((frame + i * 7) % kCycleFrames);
            animators[static_cast<std::size_t>(i)]->SetInteger("state", state);
            // Zero only while idling, so the idle to walk transition, which wants 1, can't fire
            // until the idle part is over.
            animators[static_cast<std::size_t>(i)]->SetInteger("direction", state == 0 ? 0 : 1);
        }
        // Steps the animation system alone instead of ticking the engine, so the time covers the
        // parameter writes above and this call.
        AnimationSystem::Get().Step(kFrame, kFrame);
        ++frame;
    };
    // One full cycle takes every monster's parameters through all four states before allocations
    // are counted.
    for (int i = 0; i < kCycleFrames; ++i) step();
    const testsupport::AllocationWindow allocations;
    for (auto _ : state) step();
    long long events = 0;
    int changes = 0;
    for (int i = 0; i < count; ++i) {
        events +=
            monsters[static_cast<std::size_t>(i)]->steps + monsters[static_cast<std::size_t>(i)]->attacks;
        changes += animators[static_cast<std::size_t>(i)]->GetStateChangeCount();
    }
    // The events were counted from the warm-up on, so the divisor is frame, which includes those
    // 120 steps, and not the iteration count.
    state.counters["events/frame"] =
        benchmark::Counter(static_cast<double>(events) / (frame), benchmark::Counter::kDefaults);
    state.counters["changes/frame"] = static_cast<double>(changes) / frame;
    // The allocation window opened after the warm-up, so here only the measured iterations divide.
    state.counters["allocs/frame"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
    Engine::Get().Reset();
}
BENCHMARK(BM_AnimatorsFrame)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
