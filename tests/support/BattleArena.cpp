/*
 * Builds a small repeatable battle out of engine objects and advances it one fixed step at a time.
 * The constructor resets the engine, then creates monsters, bullets and walls, whose components
 * point back to the arena for random numbers, counters and the journal. Trigger callbacks meet in
 * Heard, which journals them and passes enters on; a bullet entering a monster makes it take a
 * hit, and the third hit respawns it. Since all draws share one generator, the order of creation,
 * spawning and firing is part of the result.
 */
#include "tests/support/BattleArena.h"

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace testsupport {
namespace {

constexpr float kHalfWidth = 15.0f;  // the floor is 30 x 50
constexpr float kHalfDepth = 25.0f;
constexpr float kStep = 1.0f / 60.0f;
constexpr float kMonsterSpeed = 2.0f;
constexpr int kMonsterHealth = 3;
constexpr float kBulletSpeed = 20.0f;
constexpr float kBulletRadius = 0.2f;
constexpr float kBulletLife = 1.5f;
constexpr float kBulletHeight = 1.0f;
constexpr float kTwoPi = 6.2831853f;

}  // namespace

// Knows its arena index and writes the callbacks it hears to the arena's journal.
class BattleArena::Actor : public Behaviour {
public:
    Actor(BattleArena* arena, int index) : m_arena(arena), m_index(index) {}
    [[nodiscard]] int GetIndex() const { return m_index; }

protected:
    void OnTriggerEnter(Collider& other) override { Heard(ArenaCallback::Hook::Enter, other); }
    void OnTriggerStay(Collider& other) override { Heard(ArenaCallback::Hook::Stay, other); }
    void OnTriggerExit(Collider& other) override { Heard(ArenaCallback::Hook::Exit, other); }
    virtual void Entered(Collider& other) { (void)other; }

    BattleArena* m_arena;

private:
    // The entry is written before Entered acts on the contact, so the journal shows the callback
    // ahead of its effects. Entered runs with or without a journal, so recording does not change
    // the battle.
    void Heard(ArenaCallback::Hook hook, Collider& other) {
        if (m_arena->m_journal != nullptr) {
            const Actor* actor = other.GetGameObject()->GetComponent<Actor>();
            // An object without an Actor is journalled as -1.
            m_arena->m_journal->push_back({m_arena->m_steps, hook, m_index, actor ? actor->m_index : -1});
        }
        if (hook == ArenaCallback::Hook::Enter) Entered(other);
    }

    int m_index;
};

class BattleArena::Monster final : public Actor {
public:
    using Actor::Actor;

    void Spawn() {
        m_health = kMonsterHealth;
        // Two draws, x before z; swapping them or adding another shifts all later numbers of the
        // run. The margin of 1 keeps x within 14 and z within 24 of the centre.
        const float x = m_arena->Draw(-kHalfWidth + 1.0f, kHalfWidth - 1.0f);
        const float z = m_arena->Draw(-kHalfDepth + 1.0f, kHalfDepth - 1.0f);
        GetTransform()->SetPosition({x, 0.0f, z});
    }

    void TakeHit() {
        ++m_arena->m_hits;
        // Health goes 3, 2, 1, 0, so the third hit counts a kill. The same object is then refilled
        // and moved, and keeps its index.
        if (--m_health > 0) return;
        ++m_arena->m_kills;
        Spawn();
    }

protected:
    // The arena adds the controller before this component, so the lookup can find it.
    void Awake() override { m_controller = GetGameObject()->GetComponent<CharacterController>(); }
    void FixedUpdate() override {
        const Vector3 position = GetTransform()->GetPosition();
        const Vector3 toCentre{-position.x, 0.0f, -position.z};
        const float distance = toCentre.Magnitude();
        // Stops near the centre and also keeps the division below away from zero. A full step is 2
        // / 60, about 0.033, shorter than this radius, so a monster cannot overshoot the centre.
        if (distance < 0.05f) return;
        m_controller->Move(toCentre * (std::min(kMonsterSpeed * kStep, distance) / distance));
    }

private:
    CharacterController* m_controller = nullptr;
    int m_health = kMonsterHealth;
};

class BattleArena::Bullet final : public Actor {
public:
    using Actor::Actor;

    // Fired age seconds ago.
    void Fire(float age) {
        const float angle = m_arena->Draw(0.0f, kTwoPi);
        m_velocity = Vector3{std::cos(angle), 0.0f, std::sin(angle)} * kBulletSpeed;
        m_age = age;
        m_spent = false;
        // Placed where its flight would have brought it by now: at age 0.75 it starts 15 units
        // from the centre.
        GetTransform()->SetPosition(Vector3{0.0f, kBulletHeight, 0.0f} + m_velocity * age);
    }

protected:
    void FixedUpdate() override {
        m_age += kStep;
        // A refired bullet stays at the centre for this step and moves from the next one on, a
        // third of a unit per step.
        if (m_spent || m_age >= kBulletLife) {
            Fire(0.0f);
            return;
        }
        Transform* transform = GetTransform();
        transform->SetPosition(transform->GetPosition() + m_velocity * kStep);
    }
    // One hit per bullet: it is fired again at its next fixed step.
    void Entered(Collider& other) override {
        // The spent check matters when one bullet enters several monsters in the same step: only
        // the first takes the hit. Walls fail the layer check, so they do not stop bullets.
        if (m_spent || other.GetGameObject()->GetLayer() != kMonsterLayer) return;
        if (auto* monster = other.GetGameObject()->GetComponent<Monster>()) {
            m_spent = true;
            monster->TakeHit();
        }
    }

private:
    Vector3 m_velocity;
    float m_age = 0.0f;
    bool m_spent = false;
};

// Xorshift never leaves zero, so the lowest bit is forced on. Seeds 6 and 7 therefore give the
// same run.
BattleArena::BattleArena(int monsters, int bullets, std::uint32_t seed) : m_random(seed | 1u) {
    Engine::Get().Reset();
    // The actors move by kStep and do not read the engine's clock, so the engine's fixed step must
    // be the same length.
    Time::SetFixedDeltaTime(kStep);
    Physics::IgnoreLayerCollision(kBulletLayer, kBulletLayer, true);
    for (int i = 0; i < monsters; ++i) {
        GameObject* object = GameObject::Create("monster");
        object->SetLayer(kMonsterLayer);
        object->AddComponent<CharacterController>();
        // Indices are handed out in creation order, and the journal's monsters, bullets, walls
        // numbering depends on these loops staying in this order.
        object->AddComponent<Monster>(this, m_nextIndex++)->Spawn();
    }
    for (int i = 0; i < bullets; ++i) {
        GameObject* object = GameObject::Create("bullet");
        object->SetLayer(kBulletLayer);
        auto* sphere = object->AddComponent<SphereCollider>();
        sphere->radius = kBulletRadius;
        sphere->isTrigger = true;
        // Spread over one life, as a hero firing without pause leaves them.
        object->AddComponent<Bullet>(this, m_nextIndex++)
            ->Fire(kBulletLife * static_cast<float>(i) / static_cast<float>(bullets));
    }
    // The centre lies half a wall's thickness outside the floor, so the inner face is exactly at
    // 15. The side walls run 1 unit past the floor at both ends to close the corners.
    AddWall(-kHalfWidth - 0.5f, 0.0f, 0.5f, kHalfDepth + 1.0f);
    AddWall(kHalfWidth + 0.5f, 0.0f, 0.5f, kHalfDepth + 1.0f);
    AddWall(0.0f, -kHalfDepth - 0.5f, kHalfWidth, 0.5f);
    AddWall(0.0f, kHalfDepth + 0.5f, kHalfWidth, 0.5f);
}

BattleArena::~BattleArena() {
    // The actors hold a plain pointer to this arena, so the engine is reset while the arena still
    // exists.
    Engine::Get().Reset();
}

void BattleArena::AddWall(float x, float z, float halfX, float halfZ) {
    GameObject* object = GameObject::Create("wall");
    object->GetTransform()->SetPosition({x, 1.0f, z});
    object->AddComponent<BoxCollider>()->size = {2.0f * halfX, 2.0f, 2.0f * halfZ};
    // A bare Actor gives the wall an index and lets it journal its own callbacks.
    object->AddComponent<Actor>(this, m_nextIndex++);
}

void BattleArena::Step() {
    // Raised before the tick, so callbacks of the first Step carry step 1.
    ++m_steps;
    Engine::Get().Tick();
}

// xorshift32: the same numbers on every standard library.
float BattleArena::Draw(float low, float high) {
    m_random ^= m_random << 13;
    m_random ^= m_random >> 17;
    m_random ^= m_random << 5;
    // The top 24 bits fit a float exactly, and dividing by 2^24 gives a unit from 0 up to but not
    // including 1. A shifted value of 8388608 gives 0.5, which Draw(-14, 14) turns into 0.
    const float unit = static_cast<float>(m_random >> 8) * (1.0f / 16777216.0f);
    return low + (high - low) * unit;
}

}  // namespace testsupport
