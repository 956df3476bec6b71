// Cost of one collision step of a battle-sized scene on the bare collision world:
// moving sphere triggers (monsters) among small moving spheres (bullets) and static boxes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/physics/detail/PhysicsWorld.h"

using namespace engine;
using namespace engine::detail;

namespace {

// Only what the movement needs: a whole shape per mover would make the scene's own
// bookkeeping stream as many bytes as the collision world and blur what is measured.
struct Mover {
    int proxy;
    float radius;
    Vector3 center;
    Vector3 velocity;  // world units per step
};

// scale 1: 100 triggers, 1,000 small spheres, 200 boxes on a 30 x 30 floor; scale 10 keeps
// the density on a floor ten times larger.
class BattleScene {
public:
    explicit BattleScene(int scale) : m_half(15.0f * std::sqrt(static_cast<float>(scale))) {
        std::mt19937 rng(42);
        std::uniform_real_distribution<float> coordinate(-m_half, m_half);
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
        std::uint32_t order = 1;
        auto add = [&](const WorldShape& shape, bool trigger) {
            ProxyDef def{
                .shape = shape, .owner = order, .order = order, .userData = order, .isTrigger = trigger};
            ++order;
            return m_world.CreateProxy(def);
        };
        for (int i = 0; i < 200 * scale; ++i) {
            add(WorldShape::Box({coordinate(rng), 0.5f, coordinate(rng)}, Quaternion::Identity(),
                                {0.5f, 0.5f, 0.5f}),
                false);
        }
        auto addMover = [&](float radius, float speed, bool trigger) {
            Mover m;
            m.radius = radius;
            m.center = {coordinate(rng), 0.5f, coordinate(rng)};
            m.velocity = Vector3{unit(rng), 0.0f, unit(rng)}.Normalized() * speed;
            m.proxy = add(WorldShape::Sphere(m.center, radius), trigger);
            m_movers.push_back(m);
        };
        for (int i = 0; i < 100 * scale; ++i) addMover(0.5f, 0.05f, true);   // 3 units per second
        for (int i = 0; i < 1000 * scale; ++i) addMover(0.1f, 0.2f, false);  // 12 units per second
        for (int i = 0; i < 10; ++i) Step();
    }

    void Step() {
        for (Mover& m : m_movers) {
            m.center += m.velocity;
            if (std::fabs(m.center.x) > m_half) m.velocity.x = -m.velocity.x;
            if (std::fabs(m.center.z) > m_half) m.velocity.z = -m.velocity.z;
            m_world.SetShape(m.proxy, WorldShape::Sphere(m.center, m.radius));
        }
        m_world.Step();
    }

    [[nodiscard]] const PhysicsWorld& GetWorld() const { return m_world; }

private:
    float m_half;
    PhysicsWorld m_world;
    std::vector<Mover> m_movers;
};

// Budget: scale 1 at most 100 microseconds per step; scale 10 at most twelve times that.
void BM_CollisionWorldBattleStep(benchmark::State& state) {
    BattleScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.Step();
        benchmark::DoNotOptimize(scene.GetWorld().GetEvents().data());
    }
    state.counters["contacts"] = scene.GetWorld().GetContactCount();
    state.counters["events"] = static_cast<double>(scene.GetWorld().GetEvents().size());
}
BENCHMARK(BM_CollisionWorldBattleStep)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
