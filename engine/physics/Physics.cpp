// Queries: the grid offers candidates along the path, nearest first; each is cast over
// the stretch of the ray inside its box only, which keeps long rays precise.
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/ShapeCast.h"
#include "engine/physics/detail/ShapeOverlap.h"

namespace engine {
namespace {

// A layer outside 0 to 31 has no bit in the mask, so it passes whatever the mask; testing that
// first also keeps the shift in range. With mask 5 (bits 0 and 2), layer 2 gives 5 >> 2 = 1 and
// passes, while layer 1 gives 2, whose low bit is 0, and fails.
bool LayerInMask(int layer, int layerMask) {
    return layer < 0 || layer > 31 || (static_cast<unsigned>(layerMask) >> layer & 1u) != 0;
}

// Null means "skip this candidate". The trigger flag and layer are the ones stored with the proxy,
// so a change made on the component counts only after the next sync.
Collider* Accept(const PhysicsSystem& system, int proxy, int layerMask, QueryTriggerInteraction triggers) {
    const detail::ProxyInfo& def = system.GetSpace().GetInfo(proxy);
    if (triggers == QueryTriggerInteraction::Ignore && def.isTrigger) return nullptr;
    if (!LayerInMask(def.layer, layerMask)) return nullptr;
    return system.FindCollider(proxy);
}

std::optional<RaycastHit> CastNearest(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                      int layerMask, QueryTriggerInteraction triggers) {
    const float length = direction.Magnitude();
    // Written as a negated comparison so that a NaN distance is turned away too. A zero direction
    // has to stop here because the next line divides by its length; an infinite distance passes
    // and is cut below.
    if (length <= 0.0f || !(maxDistance > 0.0f) || radius < 0.0f) return std::nullopt;
    const Vector3 unit = direction / length;
    const float reach = std::min(maxDistance, Physics::kMaxCastDistance);
    PhysicsSystem& system = PhysicsSystem::Get();
    detail::PhysicsWorld& space = system.GetSpace();
    const detail::RoundedCore start{origin, origin, radius};

    std::optional<RaycastHit> best;
    float bestDistance = reach;
    const bool solidsOnly = triggers == QueryTriggerInteraction::Ignore;
    space.Sweep(
        origin, {radius, radius, radius}, unit * reach,
        [&](int proxy) {
            // Each path through this callback hands back the best distance so far as a share of
            // reach: with reach 100 and a best hit at 25 that is 0.25.
            const float fraction = bestDistance / reach;
            Collider* collider = Accept(system, proxy, layerMask, triggers);
            if (collider == nullptr) return fraction;
            float enter = 0.0f;
            float exit = 0.0f;
            // Growing the box by the radius lets the sphere's centre be tested as a plain ray. The
            // ray ends at the best hit so far, so boxes beyond it drop out before the exact tests.
            if (!detail::RayAabb(origin, unit, bestDistance, space.GetAabb(proxy).Expanded(radius), enter,
                                 exit)) {
                return fraction;
            }
            const detail::WorldShape& shape = space.GetShape(proxy);
            // Measured from the real origin, not from where the ray enters the box. Only a
            // negative separation is skipped; a shape that is just touched at the start still goes
            // on to the cast.
            if (detail::SeparationOf(start, shape).distance < 0.0f)
                return fraction;  // starts inside: not hit
            const auto hit = detail::CastCore(start.Moved(unit * enter), unit * (exit - enter), shape, 0.0f);
            if (!hit) return fraction;
            // The hit fraction covers only the stretch inside the box, so it is scaled back to the
            // whole ray: enter 10, exit 14 and fraction 0.25 give 11.
            const float distance = enter + hit->fraction * (exit - enter);
            // The best distance starts at reach, so a first hit exactly at reach would fail the
            // comparison; the empty test lets it in. On a later tie the earlier hit stays.
            if (distance < bestDistance || !best) {
                bestDistance = distance;
                best = RaycastHit{collider, hit->point, hit->normal, distance};
            }
            return bestDistance / reach;
        },
        solidsOnly);
    return best;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                           int layerMask, QueryTriggerInteraction triggers) {
    // A ray is a sphere cast with radius zero, so both follow the same rules.
    return CastNearest(origin, 0.0f, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(Vector3 origin, float radius, Vector3 direction,
                                              float maxDistance, int layerMask,
                                              QueryTriggerInteraction triggers) {
    return CastNearest(origin, radius, direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> found;
    // Turns away NaN as well as negative radii; zero is allowed and probes a single point.
    if (!(radius >= 0.0f)) return found;
    PhysicsSystem& system = PhysicsSystem::Get();
    detail::PhysicsWorld& space = system.GetSpace();
    const detail::WorldShape probe = detail::WorldShape::Sphere(center, radius);
    space.QueryAabb(
        probe.ComputeAabb(),
        [&](int proxy) {
            Collider* collider = Accept(system, proxy, layerMask, triggers);
            if (collider != nullptr && detail::ShapesOverlap(probe, space.GetShape(proxy)))
                found.push_back(collider);
            return true;
        },
        triggers == QueryTriggerInteraction::Ignore);
    // Sorting by instance id rather than by address makes the result independent of grid order and
    // memory layout.
    std::sort(found.begin(), found.end(),
              [](const Collider* a, const Collider* b) { return a->GetInstanceId() < b->GetInstanceId(); });
    return found;
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsSystem::Get().SetLayerCollision(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return !PhysicsSystem::Get().LayersCollide(layerA, layerB);
}

Vector3 Physics::GetGravity() {
    return PhysicsSystem::Get().GetGravity();
}

void Physics::SetGravity(Vector3 gravity) {
    PhysicsSystem::Get().SetGravity(gravity);
}

void Physics::SyncTransforms() {
    // Only refreshes placement: queued rigid-body moves stay pending and no callbacks run.
    PhysicsSystem::Get().SyncTransforms();
}

}  // namespace engine
