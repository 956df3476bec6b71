// The physics step in the engine frame. Once per fixed step, after every FixedUpdate, it
// applies pending rigid-body moves, reads every enabled collider's placement, finds the
// touching pairs and calls the trigger and collision hooks. The rules it keeps:
//   - A 3D pair reports when at least one side is a trigger; no rigid body is needed.
//     Two solid 3D colliders never report (they only block controllers and casts).
//     A planar pair reports triggers the same way and solid pairs as collisions.
//   - Colliders of one object never pair; layers pair unless the layer matrix says not.
//   - Enter in the step a pair starts touching, Stay in each later step, Exit in the first
//     step it no longer touches. Pairs go in a stable order (by the colliders' creation),
//     and within a pair the older collider's object hears first.
//   - A pair's callbacks stop as soon as either side is deactivated, disabled or destroyed
//     by an earlier callback of the same step.
//   - A collider that is disabled or deactivated ends its pairs: in the next step each
//     partner that heard the Enter and is still about gets Exit; the collider's own object
//     gets none (it is no longer in the game, and a pooled object may already be reused).
//     A partner of a destroyed collider gets no Exit: there is nothing left to hand it.
// Created on demand by the first collider, rigid body or Physics call.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/Vector3.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {

class Collider;
class Collider2D;
class Rigidbody;

class PhysicsSystem final : public EngineSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // The engine's physics system, added to the engine on first use.
    static PhysicsSystem& Get();
    [[nodiscard]] static PhysicsSystem* Find() { return s_current; }

    [[nodiscard]] std::string_view Name() const override { return "Physics"; }
    void OnFixedStep(float fixedDeltaSeconds) override;

    // Pushes every enabled collider's current placement and layer into the worlds, so
    // that casts and queries see objects moved since the last step.
    void SyncTransforms();

    [[nodiscard]] Vector3 GetGravity() const { return m_gravity; }
    void SetGravity(Vector3 gravity) { m_gravity = gravity; }
    // Applies to 3D and planar colliders alike.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    [[nodiscard]] bool LayersCollide(int layerA, int layerB) const;

    // The 3D world and the collider behind one of its proxies (null when gone).
    [[nodiscard]] detail::PhysicsWorld& GetSpace() { return m_space; }
    [[nodiscard]] const detail::PhysicsWorld& GetSpace() const { return m_space; }
    [[nodiscard]] Collider* FindCollider(int proxy) const;
    [[nodiscard]] int GetContactCount() const {
        return m_space.GetContactCount() + m_plane.GetContactCount();
    }

private:
    friend class Collider;
    friend class Collider2D;
    friend class Rigidbody;
    friend class CharacterController;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    // The proxy follows the collider's placement now (a controller that just moved).
    void Refresh(Collider& collider);
    void QueueMove(Rigidbody& body);
    void ApplyMoves();
    void DispatchSpace();
    void DispatchPlane();

    static inline PhysicsSystem* s_current = nullptr;
    static inline std::uint64_t s_serials = 0;

    std::uint64_t m_serial;
    detail::PhysicsWorld m_space;
    detail::PhysicsWorld m_plane;
    std::vector<Collider*> m_colliders;
    std::vector<Collider2D*> m_colliders2D;
    std::vector<std::uint64_t> m_movedBodies;  // packed handles of bodies with a pending move
    Vector3 m_gravity{0.0f, -9.81f, 0.0f};
};

}  // namespace engine
