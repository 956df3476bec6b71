// Budgets of the battle's own combat code: 1,000 bullets in flight with their triggers
// against 100 actors, one fixed step, at most 150 microseconds; a volley of 5 ports x 3
// columns x 3 bullets laid out and launched from a warm pool, at most 20 microseconds;
// 100 health bars moved over their actors in one frame, at most 50 microseconds; no heap
// allocation per frame in steady state (the allocations counter must read 0).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "combat/BaseAbillityContainer.h"
#include "combat/BaseBullet.h"
#include "combat/BulletFacory.h"
#include "combat/CombatHooks.h"
#include "combat/CombatInstall.h"
#include "combat/SkillConfig.h"
#include "combat/SkillFactory.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/Timer.h"
#include "model/RoleAttributes.h"
#include "model/RoleInfo.h"
#include "model/WeaponInfo.h"
#include "screens/ScreensInstall.h"
#include "screens/UIItemBlood.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/CombatRoles.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vector3;

// The test role with a crit rate, so every bullet rolls.
std::shared_ptr<RoleInfo> BenchRole() {
    auto role = std::make_shared<testsupport::TestRole>();
    role->RoleAttributes->CritRate = 0.25f;
    return role;
}

// Called first by each benchmark here, so that none inherits objects or a clock from the one
// before. Log output to stderr is off to keep its cost out of the timings.
void FreshWorld() {
    engine::Log::SetStderrEnabled(false);
    InstallCombat();
    InstallScreens();
    Engine::Get().Reset();
    // Set after the reset, which puts its own stepped clock in place; in the other order this step
    // length would be lost.
    Engine::Get().SetClock(std::make_unique<engine::SteppedClock>(0.02));  // one fixed step a frame
    engine::PhysicsSystem::Get();
}

// An actor with its weapon's muzzle "Gun/Muzzle" and a bound role, as the waves place them.
BaseAbillityContainer* MakeActor(Vector3 at) {
    GameObject* object = GameObject::Create("Actor");
    object->SetTag("Enemy");
    object->GetTransform()->SetPosition(at);
    object->AddComponent<engine::SphereCollider>()->radius = 0.6f;
    GameObject* gun = GameObject::Create("Gun");
    gun->GetTransform()->SetParent(object->GetTransform(), false);
    GameObject::Create("Muzzle")->GetTransform()->SetParent(gun->GetTransform(), false);
    auto* actor = object->AddComponent<BaseAbillityContainer>();
    // Each actor gets a role of its own, so the benchmarks can change one actor's role without
    // touching the others.
    actor->RoleInfo = BenchRole();
    actor->RoleInfo->SetBattleRoleObject(object);
    return actor;
}

void BM_BulletsInFlightFixedStep(benchmark::State& state) {
    FreshWorld();
    // A fixed seed gives the same field of actors and bullets in each run, which keeps timings
    // comparable.
    engine::Random::InitState(7);
    for (int i = 0; i < 100; ++i)
        MakeActor(Vector3{engine::Random::Range(-20.0f, 20.0f), 0, engine::Random::Range(-20.0f, 20.0f)});
    testsupport::TestWeapon weapon;
    for (int i = 0; i < 1000; ++i) {
        BaseBullet* bullet = BulletFacory::Instance().GetBullet(weapon, nullptr);
        bullet->speed = 0.5f;
        bullet->range = 1.0e6f;  // in flight for the whole run
        // The values in braces are evaluated left to right, so x is drawn before z and the seeded
        // layout does not depend on the compiler.
        bullet->srcPosition =
            Vector3{engine::Random::Range(-20.0f, 20.0f), 0, engine::Random::Range(-20.0f, 20.0f)};
        bullet->direction =
            Vector3{engine::Random::Range(-1.0f, 1.0f), 0, engine::Random::Range(-1.0f, 1.0f)};
        // Launched last, once speed, range, start and direction are set.
        bullet->Action();
    }
    // 60 frames of 0.02 s are 1.2 simulated seconds, run before the allocation window opens so
    // that growth on first use is not counted as steady state.
    for (int i = 0; i < 60; ++i) Engine::Get().Tick();
    testsupport::AllocationWindow allocations;
    long long frames = 0;
    for (auto _ : state) {
        Engine::Get().Tick();
        ++frames;
    }
    // The right side of an assignment is evaluated first, so the count is read before the new
    // counter name allocates its map node.
    state.counters["allocations_per_step"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(frames);
    Engine::Get().Reset();
}
BENCHMARK(BM_BulletsInFlightFixedStep)->Unit(benchmark::kMicrosecond);

void BM_VolleyFiveByThreeByThree(benchmark::State& state) {
    FreshWorld();
    BaseAbillityContainer* shooter = MakeActor(Vector3{});
    // A reference into the shooter's own role, so the settings below shape the volley the skill
    // fires: 5 ports x 3 columns x 3 bullets are 45 bullets.
    WeaponInfo& weapon = *shooter->RoleInfo->WeaponInfo;
    weapon.ShotPortCount = 5;
    weapon.ColumnCountPerShotPort = 3;
    weapon.ColumnDistance = 0.4f;
    weapon.BulletCountPreColumn = 3;
    weapon.ShotMutBulletInterval = 0.1f;
    std::unique_ptr<BaseSkill> skill = SkillFactory::Instance().GetSkill(SkillConfig::Enemy_Attack);
    skill->SetOwner(shooter);
    // Warm the pool with every bullet a volley ends up using.
    for (int i = 0; i < 2; ++i) {
        skill->Action();
        // 20 frames are 0.4 s, longer than the two gaps of 0.1 s between a column's three bullets,
        // so the delayed ones are launched too before the field is cleared.
        for (int frame = 0; frame < 20; ++frame) Engine::Get().Tick();
        BulletFacory::Instance().ClearAllBullet();
    }
    for (auto _ : state) {
        skill->Action();
        // Clearing up is left out of the timing, so the figure is the cost of the skill's action
        // alone.
        state.PauseTiming();
        BulletFacory::Instance().ClearAllBullet();
        // No frame is ticked in this loop, so timers still waiting from a volley would pile up
        // from one iteration to the next.
        Timer::Timer::CancelAllRegisteredTimers();
        state.ResumeTiming();
    }
    Engine::Get().Reset();
}
BENCHMARK(BM_VolleyFiveByThreeByThree)->Unit(benchmark::kMicrosecond);

void BM_HundredHealthBarsFollow(benchmark::State& state) {
    FreshWorld();
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->GetTransform()->SetPosition(Vector3{0, 20, -20});
    camera->GetTransform()->LookAt(Vector3{0, 0, 0});
    camera->AddComponent<engine::Camera>();
    GameObject::Create<engine::RectTransform>("Canvas")->AddComponent<engine::Canvas>();
    std::vector<UIItemBlood*> bars;
    std::vector<engine::Transform*> targets;
    for (int i = 0; i < 100; ++i) {
        GameObject* target = GameObject::Create("Target");
        // A grid of ten columns and ten rows, two units apart: target 37 stands at x = 7 * 2 - 10
        // = 4 and, by integer division, z = 3 * 2 = 6.
        target->GetTransform()->SetPosition(
            Vector3{static_cast<float>(i % 10) * 2 - 10, 0, static_cast<float>(i / 10) * 2});
        auto* bar = dynamic_cast<UIItemBlood*>(
            CombatHooks::Current().SpawnItemBlood("UI_Blood_Enemy", target->GetTransform(), 50.0f));
        bar->SetMaxValue(600, true);
        bar->SetValue(450, 600);
        bars.push_back(bar);
        targets.push_back(target->GetTransform());
    }
    // Run before the window opens, so what the new bars do in their first frames is not counted.
    Engine::Get().Tick(2);
    testsupport::AllocationWindow allocations;
    long long frames = 0;
    float sway = 0.0f;
    for (auto _ : state) {
        // A sawtooth from 0 to just over 1 in steps of 0.01. Below the middle the targets step
        // back by 0.01, above it forward, so they move about half a unit out and return, changing
        // place every frame without drifting away.
        sway = sway > 1.0f ? 0.0f : sway + 0.01f;
        // The targets are moved inside the timed loop, so their cost is part of the figure.
        for (engine::Transform* target : targets) {
            const Vector3 at = target->GetPosition();
            target->SetPosition(Vector3{at.x, 0, at.z + (sway > 0.5f ? 0.01f : -0.01f)});
        }
        // Called directly, without an engine frame, so that no other component's work is measured.
        for (UIItemBlood* bar : bars) bar->Follow();
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(frames);
    Engine::Get().Reset();
}
BENCHMARK(BM_HundredHealthBarsFollow)->Unit(benchmark::kMicrosecond);

}  // namespace
