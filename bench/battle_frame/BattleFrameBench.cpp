// Budget of the whole battle frame: the hero firing at the nearest monster, 100 monsters of
// the six kinds placed by the waves (trees, animators, skill behaviours, bars, floating
// numbers), 1,000 bullets in flight as triggers, the wave step and 50 pickups flying to the
// hero, at most 0.5 ms a frame; ten times the entities at most twelve times the cost; no
// heap allocation per frame in steady state (the allocations counter must read 0).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BattleRig.h"
#include "bench/support/SteadyState.h"
#include "combat/BaseBullet.h"
#include "combat/BattlePools.h"
#include "combat/BulletFacory.h"
#include "combat/Player.h"
#include "combat/SpriteManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/DataManager.h"
#include "framework/PoolManager.h"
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

struct Battle {
    Player* hero = nullptr;
    MapManager* waves = nullptr;
    int monsters = 0;
};

// The game's camera rig, the bars' canvas, the hero at his start, the registry and the wave
// manager in the Game state; `scale` times 100 monsters (themes 1 to 3, every kind) sent
// to war by the registry as the waves send them, 1,000 bullets drifting over the field and
// 50 pickups in flight. Monsters spread over `scale` times the ground, so a crowd ten times
// the size is as dense as the small one.
Battle MakeBattle(int scale) {
    bench::FreshBattleWorld();
    DataManager::Instance().Init();
    ModelHooks::MonsterBloodRation() = [] { return 1.0f; };
    engine::Random::InitState(5);
    bench::GameCameraRig();
    GameObject::Create<engine::RectTransform>("Canvas")->AddComponent<engine::Canvas>();

    Battle battle;
    GameObject* heroObject = GameObject::Create("Hero");
    heroObject->AddComponent<engine::CharacterController>();
    GameObject* gun = GameObject::Create("Gun");
    gun->GetTransform()->SetParent(heroObject->GetTransform(), false);
    GameObject::Create("Muzzle")->GetTransform()->SetParent(gun->GetTransform(), false);
    battle.hero = heroObject->AddComponent<Player>();
    auto role = std::make_shared<testsupport::TestRole>();
    role->RoleAttributes->Hp = role->RoleAttributes->MaxHp = 1 << 30;
    // Hits of 0: every bullet still shows its number, moves its bar and knocks back, and
    // the crowd stays the same size for the whole run.
    role->RoleAttributes->Attack = 0;
    battle.hero->RoleInfo = role;
    battle.hero->RoleInfo->SetBattleRoleObject(heroObject);
    battle.hero->ResetPosition();
    GameObject::Create("SpriteManager")->AddComponent<SpriteManager>();
    GameObject* controller = GameObject::Create("GameCtrl");
    controller->AddComponent<GameCtrl>()->SetEnabled(false);
    GameCtrl::Instance()->gState = GameState::Game;

    const float spread = std::sqrt(static_cast<float>(scale));
    const Vector3 heroAt = battle.hero->GetTransform()->GetPosition();
    battle.monsters = 100 * scale;
    std::vector<std::string> roleIds;
    for (int i = 0; i < battle.monsters; ++i)
        roleIds.push_back(std::to_string(100 * (1 + i % 3) + 1 + (i / 3) % 6));
    for (int i = 0; i < battle.monsters; ++i) {
        const std::string& id = roleIds[static_cast<size_t>(i)];
        const Vector3 at{engine::Random::Range(-4.0f, 4.0f) * spread, 0,
                         heroAt.z + 6.0f + engine::Random::Range(0.0f, 10.0f) * spread};
        SpriteManager::Instance()->EnemyGotoWar(nullptr, at, id);
    }
    testsupport::TestWeapon weapon;
    for (int i = 0; i < 1000 * scale; ++i) {
        BaseBullet* bullet = BulletFacory::Instance().GetBullet(weapon, nullptr);
        // Neither side's: a trigger that meets monsters and the hero without ending there.
        bullet->GetGameObject()->SetTag("Untagged");
        // Slow enough to stay over the field for the whole warm-up at either size: bullets
        // that drift off it no longer meet the crowd, and the frame would measure less work.
        bullet->speed = 0.02f;
        bullet->range = 1.0e6f;  // in flight for the whole run
        bullet->srcPosition = Vector3{engine::Random::Range(-5.0f, 5.0f) * spread, 0,
                                      heroAt.z + engine::Random::Range(0.0f, 16.0f) * spread};
        bullet->direction =
            Vector3{engine::Random::Range(-1.0f, 1.0f), 0, engine::Random::Range(-1.0f, 1.0f)};
        bullet->Action();
    }
    // As the level's start fills them (the hero's bullets on top of the drifting ones).
    BattlePools::PrefillLevel(roleIds, battle.monsters);
    const auto& drops = DataManager::Instance().DropManager;
    for (int i = 0; i < 50 * scale; ++i)
        drops->CreateDropGoods(DROP_TYPE::GOLD, 1, 0,
                               Vector3{static_cast<float>(i % 5) - 2.0f, 0, heroAt.z + 4.0f + i * 0.1f});

    battle.waves = GameObject::Create("MapManager")->AddComponent<MapManager>();
    battle.waves->_needEnemyNum = 50;
    battle.waves->_maxEnemyNum = 100000;      // the hit-point rule is weighed every frame
    battle.waves->_currentInterval = 1.0e9f;  // and the timer never sends
    return battle;
}

// One frame as the game controller runs it in the Game state: the engine's frame, then the
// hero's step (aim, fire, pickups) and the wave step.
void Frame(const Battle& battle) {
    Engine::Get().Tick();
    battle.hero->PlayerUpdate();
    battle.waves->EnemyMapUpdate();
}

// The measured frame stands out of line, so that a profile can take it alone:
// valgrind --tool=callgrind --toggle-collect='*MeasuredFrame*' <bench> --benchmark_filter=...
[[gnu::noinline]] void MeasuredFrame(const Battle& battle) {
    Frame(battle);
    benchmark::ClobberMemory();  // a call, not a jump: the frame stays on the stack
}

void BM_WholeBattleFrame(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    Battle battle = MakeBattle(scale);
    // Landed pickups fly to the hero for an hour, so none arrives while measured.
    Engine::Get().Tick(40);
    for (const auto& held : DataManager::Instance().DropManager->DropGoodsList)
        if (GameObject* object = held.Get())
            if (auto* pickup = object->GetComponent<DropGoods>()) pickup->GetDropGoods(3600.0f);
    // Every kind has walked, fired, dashed and blinked, and every pool and list on the way
    // has its size. A fixed stretch, so that the measured frames come at the same moment of
    // the battle from build to build, however soon its allocations stop; and the same
    // stretch at both sizes, so that the large battle is weighed against the small one at
    // the same moment of the fight, with the crowd as far in and the bullets as spread.
    const int warmUpFrames = 3000;
    bench::RunUntilSteady([&battle] { Frame(battle); }, warmUpFrames, 0, warmUpFrames);
    const int liveBefore = SpriteManager::Instance()->GetEnemyNum();
    testsupport::AllocationWindow allocations;
    long long frames = 0;
    for (auto _ : state) {
        MeasuredFrame(battle);
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(frames);
    state.counters["warm_up_frames"] = warmUpFrames;
    state.counters["monsters"] = SpriteManager::Instance()->GetEnemyNum();
    state.counters["spawned"] = SpriteManager::Instance()->GetEnemyNum() - liveBefore;
    state.counters["bullets"] = static_cast<double>(BulletFacory::Instance()._list.size());
    Engine::Get().Reset();
}
BENCHMARK(BM_WholeBattleFrame)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
