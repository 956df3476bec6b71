// Scene queries against the 3D colliders and the physics settings. Queries see colliders
// where the last physics step (or SyncTransforms) placed them; a cast ignores colliders it
// starts inside. Layer masks have bit n set for layer n.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

enum class QueryTriggerInteraction { Collide, Ignore };

class Physics {
public:
    static constexpr int kAllLayers = ~0;
    // Casts longer than this are cut to it.
    static constexpr float kMaxCastDistance = 1.0e6f;

    // The nearest collider along the ray (direction need not be unit length).
    static std::optional<RaycastHit> Raycast(
        Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity, int layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // The nearest collider a sphere of radius (world units) meets when swept along the ray.
    static std::optional<RaycastHit> SphereCast(
        Vector3 origin, float radius, Vector3 direction, float maxDistance = Mathf::Infinity,
        int layerMask = kAllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // Every collider overlapping the sphere, in creation order.
    static std::vector<Collider*> OverlapSphere(
        Vector3 center, float radius, int layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    // Layers 0 to 31; every pair collides until told otherwise. Applies to planar colliders too.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    [[nodiscard]] static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // World units per second squared; (0, -9.81, 0) by default. Used by SimpleMove.
    [[nodiscard]] static Vector3 GetGravity();
    static void SetGravity(Vector3 gravity);

    // Brings every collider's placement up to date for the queries.
    static void SyncTransforms();
};

}  // namespace engine
