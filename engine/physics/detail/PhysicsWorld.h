// One collision world (3D or planar) without any notion of objects: proxies with shapes,
// a uniform grid over their boxes, contacts kept while boxes overlap, and the events of
// each step. The component layer maps proxies to colliders and turns events into callbacks.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/physics/detail/LayerMatrix.h"
#include "engine/physics/detail/PairMap.h"
#include "engine/physics/detail/UniformGrid.h"
#include "engine/physics/detail/WorldShape.h"

namespace engine::detail {

struct ProxyDef {
    WorldShape shape;
    std::uint64_t owner = 0;     // proxies with the same owner never pair (colliders of one object)
    std::uint32_t order = 0;     // callbacks of lower orders come first; unique per proxy
    std::uint64_t userData = 0;  // handed back in events
    int layer = 0;
    bool isTrigger = false;
};

// What the world keeps of a proxy's definition besides its shape.
struct ProxyInfo {
    std::uint64_t owner = 0;
    std::uint64_t userData = 0;
    std::uint32_t order = 0;
    int layer = 0;
    bool isTrigger = false;
};

enum class ContactPhase : std::uint8_t { End, Begin, Stay };  // also the order within a pair

// One change of a pair's touching state. Side A is the proxy with the lower order.
// Transient: valid until the next Step.
struct ContactEvent {
    ContactPhase phase = ContactPhase::Begin;
    bool isTrigger = true;  // false: two solid shapes (planar worlds only)
    int contact = -1;       // Begin and Stay: pass to MarkHeard; End: -1
    int proxyA = -1;
    int proxyB = -1;
    std::uint32_t orderA = 0;
    std::uint32_t orderB = 0;
    std::uint64_t userA = 0;
    std::uint64_t userB = 0;
    bool heardA = false;  // Stay and End: the side was told of the Begin
    bool heardB = false;
};

struct WorldSettings {
    // World units; a few times the common small shapes (bullets, monsters). Smaller cells
    // mean fewer box tests per cell but more cells per shape and more border crossings.
    // On the battle benchmark 2.5 to 4 were best (3 about 7% faster than 2 with ten times
    // the bodies); 1 was 15% slower.
    float cellSize = 3.0f;
    // Planar worlds (x-y) report solid-solid pairs too; 3D worlds (cells over x-z) do not.
    bool planar = false;
};

class PhysicsWorld {
public:
    explicit PhysicsWorld(WorldSettings settings = {})
        : m_settings(settings), m_grid(settings.cellSize, settings.planar) {}

    int CreateProxy(const ProxyDef& def);
    // Touching contacts end: the other side hears End in the next step, this one never.
    // While dispatching, the proxy dies at once and is removed at EndDispatch.
    void DestroyProxy(int proxy);
    // What SetShape(WorldShape::Sphere(center, radius)) does when the sphere is not the one
    // the proxy has, without building or comparing a whole shape: every bullet, every step.
    void PlaceSphere(int proxy, Vector3 center, float radius) {
        WorldShape& shape = m_shapes[proxy];
        if (shape.kind != ShapeKind::Sphere) {
            const WorldShape sphere = WorldShape::Sphere(center, radius);
            if (!sphere.IsSameAs(shape)) SetShape(proxy, sphere);
            return;
        }
        // The fields a sphere leaves at their defaults hold them already.
        if ((shape.center.x == center.x && shape.center.y == center.y && shape.center.z == center.z &&
             shape.radius == radius) ||
            !IsLive(proxy))
            return;
        shape.center = center;
        shape.segmentA = shape.segmentB = center;
        shape.radius = radius;
        m_grid.Update(proxy, Aabb::FromCenter(center, {radius, radius, radius}));
    }
    // Inline: every moving proxy comes through here each step.
    void SetShape(int proxy, const WorldShape& shape) {
        if (!IsLive(proxy)) return;
        m_shapes[proxy] = shape;
        m_grid.Update(proxy, shape.ComputeAabb());
    }
    // A change of layer or trigger flag ends the proxy's contacts; they may begin again.
    void SetFilter(int proxy, int layer, bool isTrigger);
    void SetLayerCollision(int a, int b, bool collide);
    [[nodiscard]] const LayerMatrix& GetLayers() const { return m_layers; }

    // Finds the overlapping boxes, updates every contact, sorts the events.
    void Step();
    [[nodiscard]] std::span<const ContactEvent> GetEvents() const { return m_sorted; }

    // Whether the following steps make Stay events of trigger pairs and of solid pairs
    // (planar worlds); both do until told otherwise. A stay that is not made is only noted,
    // for RevealStays.
    void SetStayEvents(bool triggerPairs, bool solidPairs) {
        m_stayEvents[1] = triggerPairs;
        m_stayEvents[0] = solidPairs;
    }
    [[nodiscard]] bool HasUnmadeStays() const { return !m_unmadeStays.empty(); }
    // Makes the stays of the last step that were not made, of the kinds asked for, and
    // places them among the events from index `next` on, in their sorted places: for a
    // listener that turned up while the events before `next` were delivered. Stays that
    // belong before `next` stay unmade (their turn has passed). The events move: read
    // GetEvents again afterwards.
    void RevealStays(std::size_t next, bool triggerPairs, bool solidPairs);

    // Between these, destruction is deferred so contact ids and proxy ids in the events
    // stay valid while callbacks run.
    void BeginDispatch() { m_dispatching = true; }
    void EndDispatch();
    // Records that side (0 = A, 1 = B) of a Begin or Stay event was told.
    void MarkHeard(int contact, int side);

    [[nodiscard]] bool IsLive(int proxy) const {
        return proxy >= 0 && proxy < static_cast<int>(m_flags.size()) &&
               (m_flags[proxy] & (kLive | kDying)) == kLive;
    }
    [[nodiscard]] const WorldShape& GetShape(int proxy) const { return m_shapes[proxy]; }
    [[nodiscard]] const ProxyInfo& GetInfo(int proxy) const { return m_proxies[proxy].info; }
    [[nodiscard]] const Aabb& GetAabb(int proxy) const { return m_grid.GetBox(proxy); }
    [[nodiscard]] int GetContactCount() const { return static_cast<int>(m_liveContacts.size()); }

    // Live proxies (or only the solid ones) whose boxes overlap box, each once; visit(proxy)
    // returns false to stop.
    template <typename Visit>
    void QueryAabb(const Aabb& box, Visit&& visit, bool solidsOnly = false);
    // Live proxies (or only the solid ones) near the path of a box (half-size extent,
    // centred at origin) moved by motion, nearest first; visit(proxy) returns the fraction
    // of motion found so far.
    template <typename Visit>
    void Sweep(Vector3 origin, Vector3 extent, Vector3 motion, Visit&& visit, bool solidsOnly = false);

private:
    struct Proxy {
        ProxyInfo info;
        int firstContact = -1;
        int nextFree = -1;
    };
    enum Flag : std::uint8_t { kLive = 1, kDying = 2 };
    struct Contact {
        int proxy[2] = {-1, -1};  // [0] has the lower order
        int next[2] = {-1, -1};   // links in each proxy's contact list
        int prev[2] = {-1, -1};
        int dense = -1;          // index in m_liveContacts; -1 while free
        std::uint32_t seen = 0;  // last step whose grid reported the pair
        bool touching = false;
        bool isTrigger = true;
        bool heard[2] = {false, false};
    };

    [[nodiscard]] bool ShouldPair(const Proxy& a, const Proxy& b) const;
    // In space only triggers start contacts; in the plane solid pairs count too.
    [[nodiscard]] bool IsSource(bool isTrigger) const { return m_settings.planar || isTrigger; }
    struct Candidate;
    void UpdatePair(const Candidate& pair);
    int AddContact(int a, int b, const PairMap::Probe& probe);
    void DestroyContact(int contact);
    void Link(int contact, int side);
    void Unlink(int contact, int side);
    void EndContactsOf(int proxy, bool proxyHears);
    void RemoveProxy(int proxy);
    [[nodiscard]] ContactEvent MakeEvent(int contact, ContactPhase phase) const;

    WorldSettings m_settings;
    LayerMatrix m_layers;
    UniformGrid m_grid;
    std::uint32_t m_stepCount = 0;
    std::vector<Proxy> m_proxies;
    std::vector<WorldShape> m_shapes;   // by proxy id, apart: moving proxies rewrite them every step
    std::vector<std::uint8_t> m_flags;  // by proxy id, dense for the queries' liveness checks
    int m_freeProxy = -1;
    std::vector<Contact> m_contacts;
    std::vector<int> m_liveContacts;
    int m_freeContact = -1;
    PairMap m_pairs;
    // The grid's pairs of this step, in the order found: gathered first so that the data of
    // the pairs a little ahead can be fetched while the current one is updated.
    struct Candidate {
        int a = -1;
        int b = -1;
        int contact = PairMap::kMissing;  // looked up a little ahead as well
        PairMap::Probe probe;             // worked out once, ahead of the lookup
    };
    std::vector<Candidate> m_candidates;
    std::vector<int> m_dyingProxies;
    std::vector<ContactEvent> m_events;  // as found
    std::vector<ContactEvent> m_sorted;  // as delivered
    struct SortKey {
        std::uint64_t pair;           // orderA above orderB
        std::uint32_t phaseAndIndex;  // phase above the index in m_events
    };
    std::vector<SortKey> m_sortKeys;
    std::vector<SortKey> m_sortScratch;
    static void RadixSort(std::vector<SortKey>& keys, std::vector<SortKey>& scratch);
    std::vector<ContactEvent> m_pendingEnds;  // from destruction and filter changes since the last step
    bool m_stayEvents[2] = {true, true};      // by Contact::isTrigger
    // The contacts whose stays the last step did not make. A contact ended meanwhile (by a
    // filter change in a callback) still holds its sides and heard flags until the next
    // step reuses it, so a stay made late is the one the step would have made.
    std::vector<int> m_unmadeStays;
    std::vector<ContactEvent> m_revealed;
    // Where an event goes in the delivery order: its pair's orders, then its phase.
    [[nodiscard]] static std::pair<std::uint64_t, ContactPhase> PlaceOf(const ContactEvent& e) {
        return {(static_cast<std::uint64_t>(e.orderA) << 32) | e.orderB, e.phase};
    }
    bool m_dispatching = false;
};

template <typename Visit>
void PhysicsWorld::QueryAabb(const Aabb& box, Visit&& visit, bool solidsOnly) {
    m_grid.Query(
        box, [&](int proxy) { return !IsLive(proxy) || visit(proxy); }, solidsOnly);
}

template <typename Visit>
void PhysicsWorld::Sweep(Vector3 origin, Vector3 extent, Vector3 motion, Visit&& visit, bool solidsOnly) {
    float best = 1.0f;
    m_grid.Sweep(
        origin, extent, motion,
        [&](int proxy) {
            if (IsLive(proxy)) best = visit(proxy);
            return best;
        },
        solidsOnly);
}

}  // namespace engine::detail
