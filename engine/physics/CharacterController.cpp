// Collide and slide: cast the capsule along what is left of the motion, stop skinWidth
// short of the first solid, keep the part of the motion along its surface, and follow
// the crease when a second surface blocks that too (a corner stops it).
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/SameBits.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/ClosestPoints.h"
#include "engine/physics/detail/Placement.h"
#include "engine/physics/detail/ShapeCast.h"
#include "engine/physics/detail/WorldShape.h"

namespace engine::detail {

// The separations from the core of one place in a move, by proxy: the last push-out pass
// (which pushed nothing) and each slide that stopped where it began all measure the same
// neighbours from the same place. Whoever moves the core forgets them unless it stayed
// equal bit for bit, so every answer is the one SeparationOf would give again.
class SeparationMemo {
public:
    const Separation& Of(const RoundedCore& core, int proxy, const WorldShape& shape) {
        for (int i = 0; i < m_count; ++i) {
            if (m_slots.slot[i].proxy == proxy) return m_slots.slot[i].separation;
        }
        if (m_count == kCapacity) {
            m_latest = SeparationOf(core, shape);
            return m_latest;
        }
        Slot* slot = new (&m_slots.slot[m_count++]) Slot{proxy, SeparationOf(core, shape)};
        return slot->separation;
    }
    void Forget() { m_count = 0; }
    // Puts moved in place of core, forgetting what was measured unless it is the same.
    void Move(RoundedCore& core, const RoundedCore& moved) {
        if (std::memcmp(&core, &moved, sizeof core) != 0) Forget();
        core = moved;
    }

private:
    static constexpr int kCapacity = 16;
    struct Slot {
        int proxy;
        Separation separation;
    };
    // Left unset until used: every move makes one.
    union Slots {
        Slots() {}
        Slot slot[kCapacity];
    };
    int m_count = 0;
    Slots m_slots;
    Separation m_latest;
};

}  // namespace engine::detail

namespace engine {
namespace {

constexpr int kMaxSlides = 4;
constexpr int kDepenetrationPasses = 4;
constexpr float kMinMoveDistance = 1e-5f;
// Normals steeper than this (their y part) count as ground, or as a ceiling when negative.
constexpr float kGroundNormalY = 0.1f;
constexpr float kCreaseEpsilon = 1e-6f;
// The capsule ignores triggers, so its queries never look at them (bullets crowd the
// monsters' cells).
constexpr bool kSolidsOnly = true;

CollisionFlags Classify(Vector3 normal) {
    if (normal.y > kGroundNormalY) return CollisionFlags::Below;
    if (normal.y < -kGroundNormalY) return CollisionFlags::Above;
    return CollisionFlags::Sides;
}

// Solid colliders the controller can run into.
bool Blocks(const PhysicsSystem& system, int proxy, int ownProxy, std::uint64_t owner, int layer) {
    if (proxy == ownProxy) return false;
    const detail::PhysicsWorld& space = system.GetSpace();
    const detail::ProxyInfo& def = space.GetInfo(proxy);
    return !def.isTrigger && def.owner != owner && space.GetLayers().Collide(layer, def.layer);
}

}  // namespace

detail::WorldShape CharacterController::ComputeWorldShape() const {
    const Transform& transform = *GetTransform();
    const Matrix4x4& matrix = transform.GetLocalToWorldMatrix();
    if (&transform != m_frame.transform || transform.GetFrameStamp() != m_frame.stamp ||
        !SameBits(center, m_frame.center) || !SameBits(radius, m_frame.radius) ||
        !SameBits(height, m_frame.height)) {
        // Scale and centre only: the capsule stays upright, so the turned axes are never read.
        const detail::Placement placement = detail::Placement::ScaleOf(transform);
        m_frame.transform = &transform;
        m_frame.stamp = transform.GetFrameStamp();
        m_frame.center = center;
        m_frame.radius = radius;
        m_frame.height = height;
        m_frame.turnedCenter = detail::Placement::TurnedOf(matrix, center);
        m_frame.worldRadius = std::fabs(radius) * std::max(placement.scale.x, placement.scale.z);
        m_frame.half = std::max(0.0f, std::fabs(height) * placement.scale.y * 0.5f - m_frame.worldRadius);
    }
    // Always upright, whatever the object's rotation.
    const Vector3 middle = detail::Placement::Translated(matrix, m_frame.turnedCenter);
    const Vector3 half{0.0f, m_frame.half, 0.0f};
    return detail::WorldShape::Capsule(middle - half, middle + half, m_frame.worldRadius);
}

detail::RoundedCore CharacterController::ComputeCore() const {
    const detail::WorldShape shape = ComputeWorldShape();
    return {shape.segmentA, shape.segmentB, shape.radius};
}

void CharacterController::Depenetrate(detail::RoundedCore& core, detail::SeparationMemo& memo) {
    PhysicsSystem& system = PhysicsSystem::Get();
    detail::PhysicsWorld& space = system.GetSpace();
    const auto owner = static_cast<std::uint64_t>(GetGameObject()->GetInstanceId());
    const int layer = GetGameObject()->GetLayer();
    for (int pass = 0; pass < kDepenetrationPasses; ++pass) {
        bool pushed = false;
        space.QueryAabb(
            core.ComputeAabb(),
            [&](int proxy) {
                if (!Blocks(system, proxy, m_proxy, owner, layer)) return true;
                const detail::WorldShape& shape = space.GetShape(proxy);
                // Neighbours in a crowd mostly stand clear or just touching: nothing to
                // push out of.
                if (detail::UprightClearOf(core, shape)) return true;
                const detail::Separation& separation = memo.Of(core, proxy, shape);
                if (separation.distance < 0.0f) {
                    const Vector3 push = separation.normal * -separation.distance;
                    core = core.Moved(push);
                    memo.Forget();
                    pushed = true;
                }
                return true;
            },
            kSolidsOnly);
        if (!pushed) break;
    }
}

CollisionFlags CharacterController::Move(Vector3 motion) {
    if (!IsActiveAndEnabled() || m_proxy == -1) {
        Log::Warning("CharacterController.Move on '{}', which is inactive or disabled; nothing moved",
                     GetName());
        return CollisionFlags::None;
    }
    PhysicsSystem& system = PhysicsSystem::Get();
    detail::PhysicsWorld& space = system.GetSpace();
    const auto owner = static_cast<std::uint64_t>(GetGameObject()->GetInstanceId());
    const int layer = GetGameObject()->GetLayer();

    detail::RoundedCore core = ComputeCore();
    const Vector3 start = core.a;
    detail::SeparationMemo memo;
    Depenetrate(core, memo);

    CollisionFlags flags = CollisionFlags::None;
    Vector3 remaining = motion;
    Vector3 normals[kMaxSlides];
    int normalCount = 0;
    for (int slide = 0; slide < kMaxSlides && remaining.SqrMagnitude() > kMinMoveDistance * kMinMoveDistance;
         ++slide) {
        std::optional<detail::CastHit> nearest;
        const detail::Aabb box = core.ComputeAabb();
        const float sideways = detail::SidewaysLength(remaining);
        space.Sweep(
            box.Center(), box.HalfSize() + Vector3{skinWidth, skinWidth, skinWidth}, remaining,
            [&](int proxy) {
                const detail::WorldShape& shape = space.GetShape(proxy);
                if (Blocks(system, proxy, m_proxy, owner, layer) &&
                    !detail::UprightPathApartBeyond(core, sideways, shape, skinWidth)) {
                    const auto hit =
                        detail::CastCore(core, remaining, shape, skinWidth, memo.Of(core, proxy, shape));
                    if (hit && (!nearest || hit->fraction < nearest->fraction)) nearest = hit;
                }
                return nearest ? nearest->fraction : 1.0f;
            },
            kSolidsOnly);
        if (!nearest) {
            core = core.Moved(remaining);
            break;
        }
        memo.Move(core, core.Moved(remaining * nearest->fraction));
        const Vector3 normal = nearest->normal;
        flags = flags | Classify(normal);

        Vector3 left = remaining * (1.0f - nearest->fraction);
        const float into = Vector3::Dot(left, normal);
        if (into < 0.0f) left -= normal * into;
        for (int k = 0; k < normalCount; ++k) {
            if (Vector3::Dot(left, normals[k]) >= -kCreaseEpsilon) continue;
            // Blocked by an earlier surface as well: only the line both allow is left.
            Vector3 crease = Vector3::Cross(normals[k], normal);
            if (crease.SqrMagnitude() <= kCreaseEpsilon) {
                left = Vector3::Zero();
            } else {
                crease.Normalize();
                left = crease * Vector3::Dot(left, crease);
            }
            break;
        }
        normals[normalCount++] = normal;
        remaining = left;
    }

    const Vector3 displacement = core.a - start;
    Transform* transform = GetTransform();
    transform->SetPosition(transform->GetPosition() + displacement);
    m_flags = flags;
    system.Refresh(*this);
    return flags;
}

bool CharacterController::SimpleMove(Vector3 speed) {
    const float deltaTime = Time::DeltaTime();
    const float gravity = PhysicsSystem::Get().GetGravity().y;
    // While grounded one step of gravity keeps the capsule pressed to the ground.
    m_fallSpeed = IsGrounded() ? gravity * deltaTime : m_fallSpeed + gravity * deltaTime;
    Move({speed.x * deltaTime, m_fallSpeed * deltaTime, speed.z * deltaTime});
    return IsGrounded();
}

}  // namespace engine
