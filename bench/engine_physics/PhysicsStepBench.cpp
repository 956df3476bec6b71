// Cost of the engine's physics step on game objects: the battle scene of the collision
// world benchmark built from colliders, with a behaviour on every trigger counting its
// callbacks. The step includes reading every transform and delivering the callbacks.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

class HitCounter : public Behaviour {
public:
    int hits = 0;

protected:
    void OnTriggerEnter(Collider&) override { ++hits; }
    void OnTriggerStay(Collider&) override { ++hits; }
    void OnTriggerExit(Collider&) override { ++hits; }
};

struct Mover {
    Transform* transform;
    Vector3 velocity;  // world units per step
};

class BattleObjects {
public:
    explicit BattleObjects(int scale) : m_half(15.0f * std::sqrt(static_cast<float>(scale))) {
        Engine::Get().Reset();
        std::mt19937 rng(42);
        std::uniform_real_distribution<float> coordinate(-m_half, m_half);
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
        for (int i = 0; i < 200 * scale; ++i) {
            GameObject* crate = GameObject::Create("crate");
            crate->GetTransform()->SetPosition({coordinate(rng), 0.5f, coordinate(rng)});
            crate->AddComponent<BoxCollider>();
        }
        auto addMover = [&](const char* name, float radius, float speed, bool trigger) {
            GameObject* object = GameObject::Create(name);
            object->GetTransform()->SetPosition({coordinate(rng), 0.5f, coordinate(rng)});
            auto* sphere = object->AddComponent<SphereCollider>();
            sphere->radius = radius;
            sphere->isTrigger = trigger;
            if (trigger) object->AddComponent<HitCounter>();
            m_movers.push_back(
                {object->GetTransform(), Vector3{unit(rng), 0.0f, unit(rng)}.Normalized() * speed});
        };
        for (int i = 0; i < 100 * scale; ++i) addMover("monster", 0.5f, 0.05f, true);
        for (int i = 0; i < 1000 * scale; ++i) addMover("bullet", 0.1f, 0.2f, false);
        for (int i = 0; i < 10; ++i) Step();
    }
    ~BattleObjects() { Engine::Get().Reset(); }

    void Step() {
        for (Mover& m : m_movers) {
            Vector3 p = m.transform->GetPosition() + m.velocity;
            if (std::fabs(p.x) > m_half) m.velocity.x = -m.velocity.x;
            if (std::fabs(p.z) > m_half) m.velocity.z = -m.velocity.z;
            m.transform->SetPosition(p);
        }
        PhysicsSystem::Get().OnFixedStep(1.0f / 60.0f);
    }

private:
    float m_half;
    std::vector<Mover> m_movers;
};

// Budget: scale 1 (100 triggers, 1,000 small spheres, 200 boxes) at most 100 microseconds
// per step; scale 10 at most twelve times that.
void BM_PhysicsStepBattleObjects(benchmark::State& state) {
    BattleObjects scene(static_cast<int>(state.range(0)));
    for (auto _ : state) scene.Step();
    state.counters["contacts"] = PhysicsSystem::Get().GetContactCount();
}
BENCHMARK(BM_PhysicsStepBattleObjects)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
