// The physics step: moves, placement, contacts, then the callbacks, each pair checked
// again before every call because an earlier callback may have changed the world.
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/BehaviourHooks.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/ObjectKey.h"

namespace engine {
namespace {

using detail::ContactEvent;
using detail::ContactPhase;
using detail::PhysicsWorld;

// Destroyed in this frame already, itself or through an ancestor.
bool IsGoingAway(const Component& component) {
    if (component.IsDestroyPending()) return true;
    // A pending destroy on an ancestor does not show on the component itself, hence the walk from
    // its own object up to the root.
    for (const Transform* t = component.GetTransform(); t != nullptr; t = t->GetParent()) {
        if (t->GetGameObject()->IsDestroyPending()) return true;
    }
    return false;
}

template <typename ColliderT>
bool IsUsable(const PhysicsWorld& world, const ColliderT* collider, int proxy, int ownProxy) {
    // The null test must come first, since the last test dereferences the collider. Comparing
    // proxies catches a collider that left the world, whose proxy is -1, and one that was disabled
    // and enabled again by a callback and now holds a different proxy from the one in the event.
    return collider != nullptr && world.IsLive(proxy) && ownProxy == proxy && !IsGoingAway(*collider);
}

// Which stays of a world some behaviour would hear: those of trigger pairs, of solid pairs.
struct HeardStays {
    bool triggerPairs = false;
    bool solidPairs = false;
};

HeardStays HeardInSpace() {
    // Solid 3D pairs are never reported, so there is no listener to look for.
    return {BehaviourHooks::AnyoneHears(detail::kTriggerStayHook), false};
}

HeardStays HeardInPlane() {
    return {BehaviourHooks::AnyoneHears(detail::kTriggerStay2DHook),
            BehaviourHooks::AnyoneHears(detail::kCollisionStay2DHook)};
}

// Delivers one world's events. ProxyOf reads a collider's current proxy; Enter, Stay and
// Exit call the hooks of the receiving collider's object about the other collider. The
// step made only the stays somebody would hear; when a callback adds the first listener of
// a kind, the stays still to come are made then, so that it hears what it always would.
template <typename ColliderT, typename ProxyOf, typename Deliver>
void Dispatch(PhysicsWorld& world, HeardStays (*heard)(), ProxyOf proxyOf, Deliver deliver) {
    // Ends the dispatch however the loop is left, so deferred removals always happen.
    struct Scope {
        PhysicsWorld& world;
        explicit Scope(PhysicsWorld& w) : world(w) { world.BeginDispatch(); }
        ~Scope() { world.EndDispatch(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    } scope(world);
    // The loop has no fixed bound because revealing stays can lengthen the event list while it is
    // being walked.
    for (std::size_t i = 0;; ++i) {
        // Done before the end test, so stays revealed by the callback of the last event are still
        // delivered.
        if (world.HasUnmadeStays()) {
            const HeardStays now = heard();
            world.RevealStays(i, now.triggerPairs, now.solidPairs);
        }
        if (i == world.GetEvents().size()) break;
        const ContactEvent& e = world.GetEvents()[i];
        // The events carry keys, not pointers; a collider destroyed since the step resolves to
        // null here.
        ColliderT* sides[2] = {detail::ObjectOfKey<ColliderT>(e.userA),
                               detail::ObjectOfKey<ColliderT>(e.userB)};
        const int proxies[2] = {e.proxyA, e.proxyB};
        const bool heard[2] = {e.heardA, e.heardB};
        auto usable = [&](int s) {
            return IsUsable(world, sides[s], proxies[s], sides[s] != nullptr ? proxyOf(*sides[s]) : -1);
        };
        for (int s = 0; s < 2; ++s) {
            const int o = 1 - s;
            if (e.phase == ContactPhase::End) {
                // The other side may be disabled or inactive by now; it only has to exist.
                if (heard[s] && sides[o] != nullptr && usable(s)) deliver(e, *sides[s], *sides[o]);
                // Moves on to the other side instead of leaving the pair, because one side being
                // unusable must not cost its partner the Exit.
                continue;
            }
            // Checked again for the second side, since the first side's callback may have disabled
            // or destroyed either collider. Leaving the loop drops the rest of the pair's
            // callbacks.
            if (!usable(0) || !usable(1)) break;
            if (e.phase == ContactPhase::Stay && !heard[s]) continue;
            deliver(e, *sides[s], *sides[o]);
            // Marks only the side whose Enter was delivered. If the first side's Enter disables
            // the second collider, the second is never marked, so it gets no Stay or Exit for an
            // Enter it did not hear, while the first still gets its Exit.
            if (e.phase == ContactPhase::Begin) world.MarkHeard(e.contact, s);
        }
    }
}

}  // namespace

// Serials start at 1, so the 0 in a collider that was never added matches no system. The first
// system alive becomes the current one; another built meanwhile does not replace it.
PhysicsSystem::PhysicsSystem()
    : m_serial(++s_serials),
      m_space(detail::WorldSettings{}),
      m_plane(detail::WorldSettings{.planar = true}) {
    if (s_current == nullptr) s_current = this;
}

PhysicsSystem::~PhysicsSystem() {
    if (s_current == this) s_current = nullptr;
}

PhysicsSystem& PhysicsSystem::Get() {
    // The constructor sets the current pointer, so it is filled by the time it is dereferenced
    // below.
    if (s_current == nullptr) Engine::Get().AddSystem(std::make_shared<PhysicsSystem>());
    return *s_current;
}

// The order matters: moves write the transforms that the sync then reads, and both worlds are
// placed before any callback runs. The planar listeners are looked up only after the 3D callbacks,
// so one added there already counts in this step.
void PhysicsSystem::OnFixedStep(float fixedDeltaSeconds) {
    (void)fixedDeltaSeconds;
    ApplyMoves();
    SyncTransforms();
    const HeardStays inSpace = HeardInSpace();
    m_space.SetStayEvents(inSpace.triggerPairs, inSpace.solidPairs);
    m_space.Step();
    DispatchSpace();
    const HeardStays inPlane = HeardInPlane();
    m_plane.SetStayEvents(inPlane.triggerPairs, inPlane.solidPairs);
    m_plane.Step();
    DispatchPlane();
}

namespace {

// Still objects keep their grid cells and their stored shape untouched.
void Place(PhysicsWorld& world, int proxy, const detail::WorldShape& shape) {
    if (!shape.IsSameAs(world.GetShape(proxy))) world.SetShape(proxy, shape);
}

}  // namespace

void PhysicsSystem::SyncTransforms() {
    for (Collider* collider : m_colliders) {
        const int proxy = collider->m_proxy;
        const GameObject& object = *collider->GetGameObject();
        // The stamp is read before the shape is computed, which brings the world values up
        // to date: any later change bumps it again.
        const std::uint64_t stamp = object.GetTransform()->GetChangeStamp();
        const Collider::ShapeFields fields = collider->GetShapeFields();
        // The shape is computed again only when the transform's stamp or the collider's own shape
        // fields differ from those last placed, which spares still colliders the work.
        if (stamp != collider->m_placedStamp || fields != collider->m_placedFields) {
            collider->PlaceIn(m_space, proxy);
            collider->m_placedStamp = stamp;
            collider->m_placedFields = fields;
        }
        // Layer and trigger flag are tracked apart from the shape, so changing either updates the
        // filter without placing the shape again.
        const int layer = object.GetLayer();
        if (collider->m_placedLayer != layer || collider->m_placedTrigger != collider->isTrigger) {
            m_space.SetFilter(proxy, layer, collider->isTrigger);
            collider->m_placedLayer = layer;
            collider->m_placedTrigger = collider->isTrigger;
        }
    }
    for (Collider2D* collider : m_colliders2D) {
        const int proxy = collider->m_proxy;
        // Planar colliders keep no stamp: their shape is computed on every sync and compared with
        // the stored one.
        Place(m_plane, proxy, collider->ComputeWorldShape());
        const detail::ProxyInfo& def = m_plane.GetInfo(proxy);
        const int layer = collider->GetGameObject()->GetLayer();
        if (def.layer != layer || def.isTrigger != collider->isTrigger)
            m_plane.SetFilter(proxy, layer, collider->isTrigger);
    }
}

void PhysicsSystem::SetLayerCollision(int layerA, int layerB, bool collide) {
    // Both worlds hold their own layer matrix and are always set together here, which is why
    // LayersCollide needs to ask only the 3D one.
    m_space.SetLayerCollision(layerA, layerB, collide);
    m_plane.SetLayerCollision(layerA, layerB, collide);
}

bool PhysicsSystem::LayersCollide(int layerA, int layerB) const {
    return m_space.GetLayers().Collide(layerA, layerB);
}

Collider* PhysicsSystem::FindCollider(int proxy) const {
    if (!m_space.IsLive(proxy)) return nullptr;
    return detail::ObjectOfKey<Collider>(m_space.GetInfo(proxy).userData);
}

namespace {

template <typename ColliderT>
detail::ProxyDef DefOf(const ColliderT& collider) {
    detail::ProxyDef def;
    def.shape = collider.ComputeWorldShape();
    // Colliders on one object share this owner id, which is how the world can tell that they must
    // not pair.
    def.owner = static_cast<std::uint64_t>(collider.GetGameObject()->GetInstanceId());
    // Ids follow creation, which gives pairs their stable order and decides which side hears
    // first.
    def.order = static_cast<std::uint32_t>(collider.GetInstanceId());
    // A key instead of a raw pointer, so a lookup after the collider is gone yields null.
    def.userData = detail::KeyOf(&collider);
    def.layer = collider.GetGameObject()->GetLayer();
    def.isTrigger = collider.isTrigger;
    return def;
}

}  // namespace

void PhysicsSystem::Add(Collider& collider) {
    // A proxy of -1 means "in no world"; adding a collider twice does nothing.
    if (collider.m_proxy != -1) return;
    // Read before the shape is computed, as in SyncTransforms, so a later change still shows as a
    // newer stamp. Filling these fields now lets the next sync skip a collider that has not
    // changed.
    collider.m_placedStamp = collider.GetTransform()->GetChangeStamp();
    collider.m_placedFields = collider.GetShapeFields();
    const detail::ProxyDef def = DefOf(collider);
    collider.m_placedLayer = def.layer;
    collider.m_placedTrigger = def.isTrigger;
    collider.m_proxy = m_space.CreateProxy(def);
    collider.m_listIndex = static_cast<int>(m_colliders.size());
    collider.m_systemSerial = m_serial;
    m_colliders.push_back(&collider);
}

void PhysicsSystem::Remove(Collider& collider) {
    // The serial test protects against a collider that was added to another system: its proxy and
    // list index would point at unrelated entries here.
    if (collider.m_proxy == -1 || collider.m_systemSerial != m_serial) return;
    m_space.DestroyProxy(collider.m_proxy);
    // Removes in constant time by moving the last entry into the gap. Taking B out of [A, B, C, D]
    // puts D in slot 1, sets D's index to 1 and drops the tail, leaving [A, D, C].
    Collider* last = m_colliders.back();
    m_colliders[static_cast<std::size_t>(collider.m_listIndex)] = last;
    last->m_listIndex = collider.m_listIndex;
    m_colliders.pop_back();
    collider.m_proxy = -1;
    // Must follow the swap: when the collider is itself the last entry, the swap has just written
    // its old index back into it.
    collider.m_listIndex = -1;
}

void PhysicsSystem::Add(Collider2D& collider) {
    if (collider.m_proxy != -1) return;
    collider.m_proxy = m_plane.CreateProxy(DefOf(collider));
    collider.m_listIndex = static_cast<int>(m_colliders2D.size());
    collider.m_systemSerial = m_serial;
    m_colliders2D.push_back(&collider);
}

// Same constant-time removal as for 3D colliders, on the planar list and world; the list order is
// not kept, and pair order does not depend on it.
void PhysicsSystem::Remove(Collider2D& collider) {
    if (collider.m_proxy == -1 || collider.m_systemSerial != m_serial) return;
    m_plane.DestroyProxy(collider.m_proxy);
    Collider2D* last = m_colliders2D.back();
    m_colliders2D[static_cast<std::size_t>(collider.m_listIndex)] = last;
    last->m_listIndex = collider.m_listIndex;
    m_colliders2D.pop_back();
    collider.m_proxy = -1;
    collider.m_listIndex = -1;
}

// Also records the stamp and fields, so the next sync does not place the same shape again. Layer
// and trigger flag are left to that sync. A collider not in this system is ignored.
void PhysicsSystem::Refresh(Collider& collider) {
    if (collider.m_proxy == -1 || collider.m_systemSerial != m_serial) return;
    collider.m_placedStamp = collider.GetTransform()->GetChangeStamp();
    collider.m_placedFields = collider.GetShapeFields();
    m_space.SetShape(collider.m_proxy, collider.ComputeWorldShape());
}

void PhysicsSystem::QueueMove(Rigidbody& body) {
    // Stored as a key because the body may be destroyed before the next step; ApplyMoves then
    // finds null and passes over it.
    m_movedBodies.push_back(detail::KeyOf(&body));
}

void PhysicsSystem::ApplyMoves() {
    for (const std::uint64_t key : m_movedBodies) {
        if (Rigidbody* body = detail::ObjectOfKey<Rigidbody>(key)) body->ApplyPendingMove();
    }
    m_movedBodies.clear();
}

void PhysicsSystem::DispatchSpace() {
    Dispatch<Collider>(
        m_space, HeardInSpace, [](const Collider& c) { return c.m_proxy; },
        [](const ContactEvent& e, Collider& self, Collider& other) {
            // The hook runs on the receiver's object and is handed the other collider. No trigger
            // test is needed, as only trigger pairs report in 3D.
            GameObject& receiver = *self.GetGameObject();
            switch (e.phase) {
                case ContactPhase::Begin:
                    BehaviourHooks::TriggerEnter(receiver, other);
                    break;
                case ContactPhase::Stay:
                    BehaviourHooks::TriggerStay(receiver, other);
                    break;
                case ContactPhase::End:
                    BehaviourHooks::TriggerExit(receiver, other);
                    break;
            }
        });
}

void PhysicsSystem::DispatchPlane() {
    Dispatch<Collider2D>(
        m_plane, HeardInPlane, [](const Collider2D& c) { return c.m_proxy; },
        [](const ContactEvent& e, Collider2D& self, Collider2D& other) {
            GameObject& receiver = *self.GetGameObject();
            // Trigger hooks get the bare collider, while solid pairs get a Collision2D built
            // below.
            if (e.isTrigger) {
                switch (e.phase) {
                    case ContactPhase::Begin:
                        BehaviourHooks::TriggerEnter2D(receiver, other);
                        break;
                    case ContactPhase::Stay:
                        BehaviourHooks::TriggerStay2D(receiver, other);
                        break;
                    case ContactPhase::End:
                        BehaviourHooks::TriggerExit2D(receiver, other);
                        break;
                }
                return;
            }
            // Lives on the stack for this one call and is built afresh for each side, so "other"
            // is always seen from the receiver.
            Collision2D collision{&other, &self, other.GetGameObject()};
            switch (e.phase) {
                case ContactPhase::Begin:
                    BehaviourHooks::CollisionEnter2D(receiver, collision);
                    break;
                case ContactPhase::Stay:
                    BehaviourHooks::CollisionStay2D(receiver, collision);
                    break;
                case ContactPhase::End:
                    BehaviourHooks::CollisionExit2D(receiver, collision);
                    break;
            }
        });
}

}  // namespace engine
