// Budgets of the monsters: 100 monsters of the six kinds (their templates, trees, animators
// and skill behaviours) stepping one frame around a hero that holds still, at most 150
// microseconds; their trees and tasks alone, ticked for one frame, at most 50; no heap
// allocation per frame in steady state (the allocations counters must read 0).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/BattleRig.h"
#include "bench/support/SteadyState.h"
#include "combat/BaseAbillityContainer.h"
#include "combat/BattlePools.h"
#include "combat/BulletFacory.h"
#include "combat/CombatHooks.h"
#include "combat/CombatInstall.h"
#include "combat/MonsterHooks.h"
#include "combat/OrdinaryMonster.h"
#include "combat/Player.h"
#include "engine/bt/BehaviourTreeComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/DataManager.h"
#include "framework/PoolManager.h"
#include "framework/config/LocalModelManager.h"
#include "model/ModelHooks.h"
#include "model/RoleInfo.h"
#include "screens/ScreensInstall.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/CombatRoles.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vector3;

class StillHero : public BaseAbillityContainer {
public:
    // The strikes that land show the hero's numbers, as they do in the game.
    [[nodiscard]] std::string_view GetItemDamageName(bool isCrit) const override {
        (void)isCrit;
        return Player::kDamageName;
    }

protected:
    std::shared_ptr<::RoleInfo> CreateRoleInfo(const std::string& roleId) override {
        if (roleId.empty()) return nullptr;
        auto role = std::make_shared<testsupport::TestRole>();
        role->RoleAttributes->Hp = role->RoleAttributes->MaxHp = 1 << 30;
        return role;
    }
};

struct Field {
    engine::Handle<StillHero> hero;
    std::vector<OrdinaryMonster*> monsters;
    int warmUpFrames = 0;
};

// The battle's camera, the bars' canvas, the hero at the bottom of the view and 100
// monsters of the six kinds (theme 1) spread over the view, placed as the waves place them.
Field MakeField() {
    bench::FreshBattleWorld();
    ModelHooks::MonsterBloodRation() = [] { return 1.0f; };
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->GetTransform()->SetPosition(Vector3{0.0f, 12.7f, -18.0f});
    camera->GetTransform()->SetLocalEulerAngles(Vector3{50.0f, 0.0f, 0.0f});
    camera->AddComponent<engine::Camera>()->fieldOfView = 40.0f;
    GameObject::Create<engine::RectTransform>("Canvas")->AddComponent<engine::Canvas>();

    Field field;
    GameObject* heroObject = GameObject::Create("Hero");
    heroObject->GetTransform()->SetPosition(Vector3{0, 0, -9});
    GameObject* gun = GameObject::Create("Gun");
    gun->GetTransform()->SetParent(heroObject->GetTransform(), false);
    GameObject::Create("Muzzle")->GetTransform()->SetParent(gun->GetTransform(), false);
    field.hero = heroObject->AddComponent<StillHero>();
    field.hero->SetRoleId("hero");
    auto heroWeapons = std::make_shared<WeaponInfoList>();
    heroWeapons->push_back(field.hero->RoleInfo->WeaponInfo);

    MonsterHooks& doors = MonsterHooks::Current();
    engine::Handle<StillHero> heroHandle = field.hero;
    doors.GetPlayer = [heroHandle]() -> BaseAbillityContainer* { return heroHandle.Get(); };
    doors.RemoveEnemy = [](BaseAbillityContainer*) {};
    doors.IsKillRate = [] { return false; };
    doors.IsNightMap = [] { return false; };
    doors.KillBoss = [](Vector3, int32_t) {};
    doors.KillMonsterDropGoods = [](Vector3) {};

    engine::Random::InitState(11);
    auto& roles = DataManager::Instance().localDataManager.GetRole_RoleDataModelInstance();
    std::vector<std::string> roleIds;
    for (int i = 0; i < 100; ++i) roleIds.push_back("10" + std::to_string(1 + i % 6));
    // As the level's start fills them.
    BattlePools::PrefillLevel(roleIds, static_cast<int>(roleIds.size()));
    for (int i = 0; i < 100; ++i) {
        const std::string& id = roleIds[static_cast<size_t>(i)];
        const Vector3 at{engine::Random::Range(-4.0f, 4.0f), 0, engine::Random::Range(-6.0f, 3.0f)};
        GameObject* object = PoolManager::Instance()->GetPool(roles.GetElementById(id)->PrefabPath, at);
        auto* monster = object->GetComponent<OrdinaryMonster>();
        monster->SetRoleId(id);
        monster->Reset();
        monster->RoleInfo->SetBattleRoleObject(object);  // the muzzles, as the waves bind them
        monster->RoleInfo->InitEnemySkillOnBattle(heroWeapons, monster, field.hero.Get());
        field.monsters.push_back(monster);
    }
    // Long enough for every kind to have walked, fired, dashed and blinked, and for every
    // pool and list on the way to have its size. Nearly two minutes of battle, so that the
    // measured frames come at the same moment of it from build to build, however soon its
    // allocations stop (the crowd's shape, and so the controllers' cost, changes with time).
    field.warmUpFrames = bench::RunUntilSteady([] { Engine::Get().Tick(); }, 6820, 1200, 12000);
    return field;
}

// The measured work stands out of line, so that a profile can take it alone:
// valgrind --tool=callgrind --toggle-collect='*Measured*' <bench> --benchmark_filter=...
[[gnu::noinline]] void MeasuredFrame() {
    Engine::Get().Tick();
    benchmark::ClobberMemory();  // a call, not a jump: the frame stays on the stack
}

[[gnu::noinline]] void MeasuredTreeTicks(const std::vector<engine::BehaviourTree*>& trees) {
    for (engine::BehaviourTree* tree : trees) tree->Tick(1.0f / 60.0f);
    benchmark::ClobberMemory();
}

void BM_HundredMonstersFrame(benchmark::State& state) {
    Field field = MakeField();
    testsupport::AllocationWindow allocations;
    long long frames = 0;
    for (auto _ : state) {
        MeasuredFrame();
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(frames);
    state.counters["warm_up_frames"] = field.warmUpFrames;
    Engine::Get().Reset();
}
BENCHMARK(BM_HundredMonstersFrame)->Unit(benchmark::kMicrosecond);

// Only the trees' ticks are timed and counted; the rest of the frame runs between them
// untimed (the trees tick in it too), because the trees lean on it: markers and effects go
// back to their pools on its timers, queued shots fire in its update. Ticked alone, frame
// after frame, the trees would meet emptied pools and ever longer queues that no game frame
// shows them.
void BM_HundredMonsterTreesTick(benchmark::State& state) {
    Field field = MakeField();
    std::vector<engine::BehaviourTree*> trees;
    for (OrdinaryMonster* monster : field.monsters)
        trees.push_back(&monster->GetComponent<engine::BehaviourTreeComponent>()->GetTree());
    long long allocations = 0;
    long long frames = 0;
    for (auto _ : state) {
        Engine::Get().Tick();
        const long long before = testsupport::AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        MeasuredTreeTicks(trees);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        allocations += testsupport::AllocationCount() - before;
        state.SetIterationTime(spent.count());
        ++frames;
    }
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["warm_up_frames"] = field.warmUpFrames;
    Engine::Get().Reset();
}
BENCHMARK(BM_HundredMonsterTreesTick)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
