// Cost of one tween step with many transform tweens running (one per object).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Budget: 1,000 running tweens cost at most 40 microseconds per frame (release, one core).
void BM_StepRunningMoveTweens(benchmark::State& state) {
    Engine::Get().Reset();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Transform& transform = *GameObject::Create("Mover")->GetTransform();
        // Default ease; endless yoyo loops keep every tween running for the whole measurement.
        Tweens::MoveLocal(transform, Vector3(static_cast<float>(i), 2.0f, 1.0f), 0.5f)
            .SetLoops(-1, LoopType::Yoyo);
    }
    TweenManager& manager = TweenManager::Get();
    manager.Step(1.0f / 60.0f, 1.0f / 60.0f);  // past the start: values are captured
    for (auto _ : state) {
        manager.Step(1.0f / 60.0f, 1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * count);
    Engine::Get().Reset();
}
BENCHMARK(BM_StepRunningMoveTweens)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Mixed kinds: a third each of jumps, scales with a sine ease and sequences of two local moves.
void BM_StepMixedTweens(benchmark::State& state) {
    Engine::Get().Reset();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Transform& transform = *GameObject::Create("Mixed")->GetTransform();
        switch (i % 3) {
            case 0:
                Tweens::Jump(transform, Vector3(1, 0, 1), 2.5f, 1, 0.5f).SetLoops(-1);
                break;
            case 1:
                Tweens::Scale(transform, 1.5f, 0.2f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
                break;
            default: {
                Sequence sequence = Tweens::CreateSequence();
                sequence.Append(Tweens::MoveLocalX(transform, 10.0f, 0.2f))
                    .Append(Tweens::MoveLocalX(transform, 0.0f, 0.2f));
                sequence.SetLoops(-1);
                break;
            }
        }
    }
    TweenManager& manager = TweenManager::Get();
    manager.Step(1.0f / 60.0f, 1.0f / 60.0f);
    for (auto _ : state) {
        manager.Step(1.0f / 60.0f, 1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * count);
    Engine::Get().Reset();
}
BENCHMARK(BM_StepMixedTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
