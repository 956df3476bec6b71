// Budgets of the waves and the pickups: the wave manager's frame step with the registry's
// nearest on-screen target among 100 live monsters (the spawn decision weighs their hit
// points), at most 10 microseconds; a frame with 50 pickups flying to the hero, the hero's
// pull step over them included, at most 20 microseconds. Neither allocates in steady state.
#include <benchmark/benchmark.h>

#include <memory>

#include "combat/BaseAbillityContainer.h"
#include "combat/CombatInstall.h"
#include "combat/Player.h"
#include "combat/SpriteManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/DataManager.h"
#include "game/CameraCtrl.h"
#include "game/GameCtrl.h"
#include "game/MapManager.h"
#include "model/DropGoods.h"
#include "model/DropManager.h"
#include "model/ModelHooks.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/CombatRoles.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vector3;

class BenchMonster : public BaseAbillityContainer {
protected:
    std::shared_ptr<::RoleInfo> CreateRoleInfo(const std::string& roleId) override {
        if (roleId.empty()) return nullptr;
        return std::make_shared<testsupport::TestRole>();
    }
};

// The battle's camera over the floor, the hero at his start and the run in the Game state.
Player* BattleWorld() {
    engine::Log::SetStderrEnabled(false);
    InstallCombat();
    Engine::Get().Reset();
    DataManager::Instance().Init();
    GameObject* rig = GameObject::Create("CameraRig");
    rig->GetTransform()->SetPosition(Vector3{0, 12.7f, -18});
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->GetTransform()->SetParent(rig->GetTransform(), false);
    camera->GetTransform()->SetLocalEulerAngles(Vector3{50, 0, 0});
    camera->AddComponent<engine::Camera>()->fieldOfView = 40.0f;
    camera->AddComponent<CameraCtrl>();
    GameObject* heroObject = GameObject::Create("Hero");
    Player* hero = heroObject->AddComponent<Player>();
    hero->RoleInfo = std::make_shared<testsupport::TestRole>();
    hero->GetTransform()->SetPosition(Vector3{0, 0, -15});
    GameObject::Create("SpriteManager")->AddComponent<SpriteManager>();
    GameObject* controller = GameObject::Create("GameCtrl");
    controller->AddComponent<GameCtrl>()->SetEnabled(false);
    GameCtrl::Instance()->gState = GameState::Game;
    Engine::Get().Tick(1);
    return hero;
}

void BM_WaveStepWith100LiveMonsters(benchmark::State& state) {
    Player* hero = BattleWorld();
    SpriteManager* registry = SpriteManager::Instance();
    for (int i = 0; i < 100; ++i) {
        GameObject* object = GameObject::Create("Monster");
        // A crowd over the view and beyond it, as a long wave spreads.
        object->GetTransform()->SetPosition(Vector3{static_cast<float>(i % 10) - 4.5f, 0, -12.0f + i * 0.4f});
        auto* monster = object->AddComponent<BenchMonster>();
        monster->SetRoleId("test");
        registry->AddEnemy(monster);
    }
    MapManager* waves = GameObject::Create("MapManager")->AddComponent<MapManager>();
    waves->_needEnemyNum = 50;
    waves->_maxEnemyNum = 1000;        // the hit-point rule is weighed every frame
    waves->_currentInterval = 1.0e9f;  // and the timer never sends
    hero->RoleInfo->RoleAttributes->Attack = 0;
    BaseAbillityContainer* nearest = nullptr;
    for (int i = 0; i < 10; ++i) {
        waves->EnemyMapUpdate();
        nearest = registry->FindNearestEnemy();
    }
    testsupport::AllocationWindow allocations;
    long long frames = 0;
    for (auto _ : state) {
        waves->EnemyMapUpdate();
        nearest = registry->FindNearestEnemy();
        benchmark::DoNotOptimize(nearest);
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(frames);
    state.counters["spawned"] = static_cast<double>(registry->GetEnemyNum() - 100);
}
BENCHMARK(BM_WaveStepWith100LiveMonsters)->Unit(benchmark::kMicrosecond);

void BM_FiftyPickupsInFlight(benchmark::State& state) {
    Player* hero = BattleWorld();
    const auto& drops = DataManager::Instance().DropManager;
    for (int i = 0; i < 50; ++i)
        drops->CreateDropGoods(DROP_TYPE::GOLD, 1, 0,
                               Vector3{static_cast<float>(i % 5) - 2.0f, 0, -10.0f + i * 0.1f});
    Engine::Get().Tick(40);  // landed
    // Far enough that none arrives while measured: each flies for an hour.
    for (const auto& held : drops->DropGoodsList) held->GetComponent<DropGoods>()->GetDropGoods(3600.0f);
    const auto pull = [&] {
        // The hero's pickup step: every live pickup within reach is asked again.
        const Vector3 here = hero->GetTransform()->GetPosition();
        for (const auto& held : drops->DropGoodsList) {
            GameObject* object = held.Get();
            if (object == nullptr) continue;
            DropGoods* pickup = object->GetComponent<DropGoods>();
            if (pickup == nullptr || !pickup->IsAction()) continue;
            if (Vector3::Distance(object->GetTransform()->GetPosition(), here) <= 50.0f)
                pickup->GetDropGoods(0.6f);
        }
    };
    for (int i = 0; i < 10; ++i) {
        Engine::Get().Tick();
        pull();
    }
    testsupport::AllocationWindow allocations;
    long long frames = 0;
    for (auto _ : state) {
        Engine::Get().Tick();
        pull();
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(frames);
    int flying = 0;
    for (const auto& held : drops->DropGoodsList)
        flying += held->GetComponent<DropGoods>()->IsFlying() ? 1 : 0;
    state.counters["in_flight"] = flying;
}
BENCHMARK(BM_FiftyPickupsInFlight)->Unit(benchmark::kMicrosecond);

}  // namespace
