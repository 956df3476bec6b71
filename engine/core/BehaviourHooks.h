// How other engine packages call game code: physics delivers trigger and collision
// callbacks to every behaviour of an object, and any package can run a callback of its
// own (a click handler, a task, a tween's completion) inside the same exception boundary
// the engine uses for its hooks.
#pragma once

#include <string_view>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/core/StayHooks.h"

namespace engine {

class Object;
class GameObject;
class Collider;
class Collider2D;
struct Collision2D;

class BehaviourHooks {
public:
    // Each calls the hook on every behaviour of `receiver` (disabled ones too, as triggers
    // concern the object), in component order; an exception is logged and the rest go on.
    static void TriggerEnter(GameObject& receiver, Collider& other);
    static void TriggerStay(GameObject& receiver, Collider& other);
    static void TriggerExit(GameObject& receiver, Collider& other);
    static void TriggerEnter2D(GameObject& receiver, Collider2D& other);
    static void TriggerStay2D(GameObject& receiver, Collider2D& other);
    static void TriggerExit2D(GameObject& receiver, Collider2D& other);
    static void CollisionEnter2D(GameObject& receiver, Collision2D& collision);
    static void CollisionStay2D(GameObject& receiver, Collision2D& collision);
    static void CollisionExit2D(GameObject& receiver, Collision2D& collision);
    // Whether any attached behaviour overrides the stay hook. While none does, the physics
    // step makes no stays of that kind; the Stay calls above return at once for a receiver
    // none of whose behaviours overrides it.
    [[nodiscard]] static bool AnyoneHears(detail::StayHook hook);

    // Runs `call`; an exception is logged with the object's name and `hook`, then dropped.
    template <typename Call>
    static void Guard(const Object& context, std::string_view hook, Call&& call) {
        const Handle<Object> handle(&context);  // the call may destroy the object
        try {
            std::forward<Call>(call)();
        } catch (...) {
            ReportException(handle, hook);
        }
    }
    // Logs the exception being handled (call from a catch block only).
    static void ReportException(const Handle<Object>& context, std::string_view hook);
};

}  // namespace engine
