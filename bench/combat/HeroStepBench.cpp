// Budget of the hero's per-frame step with 100 monsters registered: the nearest-target
// search of the registry (living, on screen, nearest), the aim, the facing and the fire
// decision, at most 10 microseconds; no heap allocation per frame in steady state (the
// allocations counter must read 0).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/BattleRig.h"
#include "combat/BaseAbillityContainer.h"
#include "combat/CombatHooks.h"
#include "combat/CombatInstall.h"
#include "combat/Player.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraProjection.h"
#include "framework/StateConfig.h"
#include "game/CameraAdjust.h"
#include "game/CameraCtrl.h"
#include "game/CameraFollow.h"
#include "screens/ScreensInstall.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/CombatRoles.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The registry's search: living monsters on screen by the camera controller's margins
// (CameraCtrl.InCamera's rule), nearest first. The view's projection is taken once per
// search; taken again for every monster it costs more than the whole budget.
class Registry {
public:
    std::vector<BaseAbillityContainer*> enemyList;
    CameraCtrl* onScreen = nullptr;
    engine::Transform* hero = nullptr;

    BaseAbillityContainer* FindNearestEnemy() const {
        BaseAbillityContainer* best = nullptr;
        float bestDistance = 1e9f;
        const Vector3 from = hero->GetPosition();
        const engine::Camera* camera = engine::Camera::Main();
        const engine::CameraProjection view = camera->GetProjection();
        const auto width = static_cast<float>(camera->GetPixelWidth());
        const auto height = static_cast<float>(camera->GetPixelHeight());
        for (BaseAbillityContainer* monster : enemyList) {
            if (monster == nullptr || monster->GetState() == StateConfig::STATE_DEATH) continue;
            const Vector3 at = monster->GetTransform()->GetPosition();
            const Vector3 screen = view.WorldToScreenPoint(at);
            if (!(onScreen->screenLeft < screen.x && screen.x < width + onScreen->screenRight &&
                  onScreen->screenBelow < screen.y && screen.y < height + onScreen->screenUp))
                continue;
            const float distance = Vector3::Distance(at, from);
            if (distance < bestDistance) {
                best = monster;
                bestDistance = distance;
            }
        }
        return best;
    }
};

class BenchMonster : public BaseAbillityContainer {};

void BM_HeroStepWithHundredMonsters(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    InstallCombat();
    InstallScreens();
    engine::Engine::Get().Reset();
    engine::Random::InitState(7);

    Registry registry;
    registry.onScreen = bench::GameCameraRig();

    GameObject* heroObject = GameObject::Create("Hero");
    heroObject->AddComponent<engine::CharacterController>();
    auto* hero = heroObject->AddComponent<Player>();
    hero->RoleInfo = std::make_shared<testsupport::TestRole>();
    hero->RoleInfo->RoleAttributes->AttackSpeed = 1e9f;  // one shot, then the decision alone
    hero->ResetPosition();
    registry.hero = hero->GetTransform();

    for (int i = 0; i < 100; ++i) {
        GameObject* object = GameObject::Create("Monster");
        object->GetTransform()->SetPosition(
            Vector3{engine::Random::Range(-4.0f, 4.0f), 0.0f, engine::Random::Range(-12.0f, 20.0f)});
        auto* monster = object->AddComponent<BenchMonster>();
        if (i % 10 == 0) monster->SetState(StateConfig::STATE_DEATH);
        registry.enemyList.push_back(monster);
    }
    CombatHooks& hooks = CombatHooks::Current();
    const CombatHooks saved = hooks;
    hooks.FindNearestEnemy = [&registry] { return registry.FindNearestEnemy(); };
    engine::Engine::Get().Tick(2);
    for (int i = 0; i < 3; ++i) hero->PlayerUpdate();  // the target found, then fired at once

    testsupport::AllocationWindow allocations;
    long long frames = 0;
    for (auto _ : state) {
        hero->PlayerUpdate();
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(frames);
    state.counters["fighting"] = hero->IsFighting() ? 1 : 0;
    hooks = saved;
    engine::Engine::Get().Reset();
}
BENCHMARK(BM_HeroStepWithHundredMonsters)->Unit(benchmark::kMicrosecond);

}  // namespace
