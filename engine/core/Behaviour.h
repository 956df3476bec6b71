// A component with an enabled flag and the lifecycle hooks the engine calls.
//
// Order, for each behaviour:
//   Awake      once, when its object first becomes active in hierarchy (at creation,
//              AddComponent, activation or scene load; during a scene load or an
//              Instantiate every Awake of the batch runs before anything else starts);
//              runs even while the behaviour is disabled.
//   OnEnable   right after Awake and whenever it becomes enabled and active in hierarchy.
//   Start      once, at the next frame start (before FixedUpdate and Update), if still
//              enabled then; the behaviour joins the frame phases afterwards.
//   FixedUpdate / Update / LateUpdate   every fixed step / frame while enabled and active.
//   OnDisable  when it is disabled, its object or a parent goes inactive, or before OnDestroy;
//              its routines are stopped first.
//   OnDestroy  once, when it is destroyed, if it ever woke.
// A frame phase runs only behaviours whose class overrides that phase's hook: the base
// hooks remove a behaviour from their phase the first time they are reached (so never call
// Behaviour::Update and friends from an override). Every hook is an exception boundary.
// Routines stop when the behaviour is disabled or its object deactivated; delayed calls
// (Invoke) go on until cancelled or the behaviour is destroyed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/StayHooks.h"

namespace engine {

namespace detail {
class PhaseList;
class RoutineScheduler;
class DelayedCalls;
// Where a behaviour stands in each frame phase's list.
inline constexpr std::int8_t kNotInPhase = -1;
inline constexpr std::int8_t kPendingInPhase = -2;  // joins at the list's next run
inline constexpr std::int8_t kInPhase = 0;
}  // namespace detail

class PhysicsHookAccess;
class Collider;
class Collider2D;
struct Collision2D;

class Behaviour : public Component {
public:
    [[nodiscard]] bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in hierarchy.
    [[nodiscard]] bool IsActiveAndEnabled() const;

    // --- resumable routines (see Coroutine.h) ---
    // Runs the routine at once up to its first wait. Refused with a warning (empty
    // handle) while the behaviour is disabled or its object inactive.
    CoroutineHandle StartCoroutine(Coroutine routine);
    // The same, under a name that StopCoroutine(name) can stop.
    CoroutineHandle StartCoroutine(std::string name, Coroutine routine);
    // Starts the registered routine method `methodName` under its own name (a missing
    // name is a logged no-op).
    CoroutineHandle StartCoroutine(std::string_view methodName);
    void StopCoroutine(CoroutineHandle routine);
    void StopCoroutine(std::string_view name);  // every routine started under that name
    void StopAllCoroutines();
    [[nodiscard]] bool IsCoroutineRunning(CoroutineHandle routine) const;

    // --- delayed calls of registered methods by name, on scaled time ---
    // They run after Update, also while the behaviour is disabled or its object inactive,
    // and end with the behaviour. A name with no registered method is a logged no-op.
    void Invoke(std::string_view methodName, float delaySeconds);
    // First after `delaySeconds`, then every `repeatRateSeconds` (a rate <= 0 calls once).
    void InvokeRepeating(std::string_view methodName, float delaySeconds, float repeatRateSeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view methodName);
    [[nodiscard]] bool IsInvoking() const;
    [[nodiscard]] bool IsInvoking(std::string_view methodName) const;

    // The stay hooks (detail::StayHook bits) that T, or a class between it and Behaviour,
    // overrides: a hook that no class redeclares still has Behaviour's own member-pointer
    // type. A redeclared hook that cannot be named from here (made private) counts as
    // overridden too, as does anything unclear: a stay is only ever skipped for certain.
    template <typename T>
    static constexpr std::uint8_t StayHooksOf() {
        std::uint8_t hooks = 0;
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&T::OnTriggerStay),
                                                  void (Behaviour::*)(Collider&)>;
                      })
            hooks |= detail::kTriggerStayHook;
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&T::OnTriggerStay2D),
                                                  void (Behaviour::*)(Collider2D&)>;
                      })
            hooks |= detail::kTriggerStay2DHook;
        if constexpr (!requires {
                          requires std::is_same_v<decltype(&T::OnCollisionStay2D),
                                                  void (Behaviour::*)(Collision2D&)>;
                      })
            hooks |= detail::kCollisionStay2DHook;
        return hooks;
    }

protected:
    Behaviour() : Component(true) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Called by the physics step on both sides of a pair (see BehaviourHooks).
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerStay2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
    virtual void OnCollisionEnter2D(Collision2D& collision) { (void)collision; }
    virtual void OnCollisionStay2D(Collision2D& collision) { (void)collision; }
    virtual void OnCollisionExit2D(Collision2D& collision) { (void)collision; }

    // Sent to every enabled behaviour on an active object.
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

private:
    friend class detail::World;
    friend class detail::PhaseList;
    friend class detail::RoutineScheduler;
    friend class PhysicsHookAccess;

    bool m_enabled = true;
    bool m_awoken = false;
    bool m_enabledState = false;  // between OnEnable and OnDisable
    bool m_started = false;
    bool m_startQueued = false;
    bool m_wakePending = false;  // woken when the current activation batch ends
    uint8_t m_hooks = 0xFF;      // phases whose hook may be overridden (see detail::Phase)
    // Where it stands in each phase list.
    int8_t m_phaseState[3] = {detail::kNotInPhase, detail::kNotInPhase, detail::kNotInPhase};
    int32_t m_startSlot = -1;  // index in the Start queue, -1 none
    int m_routineCount = 0;
    // StayHooksOf its class, set when it is attached; 0 once its world forgot it.
    uint8_t m_stayHooks = detail::kEveryStayHook;
};

}  // namespace engine
