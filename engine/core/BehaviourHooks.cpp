// Delivering physics callbacks to behaviours. Receivers are collected as handles first:
// a callback may destroy its own object or add components.
#include "engine/core/BehaviourHooks.h"

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/detail/Scratch.h"
#include "engine/core/detail/World.h"

namespace engine {

namespace {

// Works in two passes, so the receiver list is fixed before the first callback runs: a behaviour
// added by a callback is not called in this delivery. `call` runs once per behaviour, so it is
// used by reference and not forwarded, since a forwarded callable could be moved from on the first
// turn.
template <typename Call>
void ForEachBehaviour(GameObject& receiver, std::string_view hook, Call&& call) {
    detail::Scratch<Handle<Behaviour>> behaviours;
    for (size_t i = 0; i < receiver.GetComponentCount(); ++i) {
        Component* component = receiver.GetComponentAt(i);
        if (component != nullptr && component->IsBehaviour())
            behaviours->emplace_back(static_cast<Behaviour*>(component));
    }
    for (const auto& handle : *behaviours) {
        // The handle is resolved right before its own call, because an earlier callback in this
        // same loop may have destroyed this behaviour. One already marked for destruction is
        // skipped too, even if its handle still resolves.
        if (Behaviour* behaviour = handle.Get(); behaviour != nullptr && !behaviour->IsDestroyPending()) {
            // The guard sits inside the loop: around the whole loop, one throwing behaviour would
            // keep the later ones from being called.
            BehaviourHooks::Guard(*behaviour, hook, [&] { call(*behaviour); });
        }
    }
}

}  // namespace

// Reaches the protected hooks on the physics step's behalf.
class PhysicsHookAccess {
public:
    // Behaviour names this class as a friend, and access is checked against Behaviour, the static
    // type here. The call is still virtual, so an override that a game class made private or
    // protected is reached as well.
    static void TriggerEnter(Behaviour& b, Collider& o) { b.OnTriggerEnter(o); }
    static void TriggerStay(Behaviour& b, Collider& o) { b.OnTriggerStay(o); }
    static void TriggerExit(Behaviour& b, Collider& o) { b.OnTriggerExit(o); }
    static void TriggerEnter2D(Behaviour& b, Collider2D& o) { b.OnTriggerEnter2D(o); }
    static void TriggerStay2D(Behaviour& b, Collider2D& o) { b.OnTriggerStay2D(o); }
    static void TriggerExit2D(Behaviour& b, Collider2D& o) { b.OnTriggerExit2D(o); }
    static void CollisionEnter2D(Behaviour& b, Collision2D& c) { b.OnCollisionEnter2D(c); }
    static void CollisionStay2D(Behaviour& b, Collision2D& c) { b.OnCollisionStay2D(c); }
    static void CollisionExit2D(Behaviour& b, Collision2D& c) { b.OnCollisionExit2D(c); }
    // Whether a behaviour of the receiver overrides the stay hook: when none does, the
    // receivers' calls would all land in the empty base hook.
    static bool HearsStay(const GameObject& receiver, detail::StayHook hook) {
        // Tests the mask that each behaviour carries, so no virtual call is needed. The mask
        // starts as kEveryStayHook, so a behaviour whose class has not been examined yet counts as
        // a listener. One match is enough, and the delivery that follows then goes to all
        // behaviours of the object, including those with the empty base hook.
        for (size_t i = 0; i < receiver.GetComponentCount(); ++i) {
            const Component* component = receiver.GetComponentAt(i);
            if (component != nullptr && component->IsBehaviour() &&
                (static_cast<const Behaviour*>(component)->m_stayHooks & hook) != 0)
                return true;
        }
        return false;
    }
};

// Enter and exit deliveries have no early return like the stay ones, because m_stayHooks describes
// stay hooks only and cannot tell whether anyone overrides these.
void BehaviourHooks::TriggerEnter(GameObject& receiver, Collider& other) {
    ForEachBehaviour(receiver, "OnTriggerEnter",
                     [&](Behaviour& b) { PhysicsHookAccess::TriggerEnter(b, other); });
}
void BehaviourHooks::TriggerStay(GameObject& receiver, Collider& other) {
    // Asked before any handles are collected, so a receiver without listeners costs one scan of
    // its components.
    if (!PhysicsHookAccess::HearsStay(receiver, detail::kTriggerStayHook)) return;
    ForEachBehaviour(receiver, "OnTriggerStay",
                     [&](Behaviour& b) { PhysicsHookAccess::TriggerStay(b, other); });
}
void BehaviourHooks::TriggerExit(GameObject& receiver, Collider& other) {
    ForEachBehaviour(receiver, "OnTriggerExit",
                     [&](Behaviour& b) { PhysicsHookAccess::TriggerExit(b, other); });
}
void BehaviourHooks::TriggerEnter2D(GameObject& receiver, Collider2D& other) {
    ForEachBehaviour(receiver, "OnTriggerEnter2D",
                     [&](Behaviour& b) { PhysicsHookAccess::TriggerEnter2D(b, other); });
}
void BehaviourHooks::TriggerStay2D(GameObject& receiver, Collider2D& other) {
    // The 2D trigger stay has its own bit: an object whose behaviours override only OnTriggerStay
    // returns here.
    if (!PhysicsHookAccess::HearsStay(receiver, detail::kTriggerStay2DHook)) return;
    ForEachBehaviour(receiver, "OnTriggerStay2D",
                     [&](Behaviour& b) { PhysicsHookAccess::TriggerStay2D(b, other); });
}
void BehaviourHooks::TriggerExit2D(GameObject& receiver, Collider2D& other) {
    ForEachBehaviour(receiver, "OnTriggerExit2D",
                     [&](Behaviour& b) { PhysicsHookAccess::TriggerExit2D(b, other); });
}
// Every behaviour of the receiver gets the same Collision2D by mutable reference, so a change made
// in one callback is visible to the next.
void BehaviourHooks::CollisionEnter2D(GameObject& receiver, Collision2D& collision) {
    ForEachBehaviour(receiver, "OnCollisionEnter2D",
                     [&](Behaviour& b) { PhysicsHookAccess::CollisionEnter2D(b, collision); });
}
void BehaviourHooks::CollisionStay2D(GameObject& receiver, Collision2D& collision) {
    if (!PhysicsHookAccess::HearsStay(receiver, detail::kCollisionStay2DHook)) return;
    ForEachBehaviour(receiver, "OnCollisionStay2D",
                     [&](Behaviour& b) { PhysicsHookAccess::CollisionStay2D(b, collision); });
}
void BehaviourHooks::CollisionExit2D(GameObject& receiver, Collision2D& collision) {
    ForEachBehaviour(receiver, "OnCollisionExit2D",
                     [&](Behaviour& b) { PhysicsHookAccess::CollisionExit2D(b, collision); });
}

// Asks about the whole current world, whereas HearsStay looks at a single receiver.
bool BehaviourHooks::AnyoneHears(detail::StayHook hook) {
    return detail::World::Current().AnyoneHears(hook);
}

// Keeps World out of the header, where the Guard template needs something to call from its catch
// block.
void BehaviourHooks::ReportException(const Handle<Object>& context, std::string_view hook) {
    detail::World::ReportException(context, hook);
}

}  // namespace engine
