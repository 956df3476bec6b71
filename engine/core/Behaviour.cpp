// Behaviour: the enabled flag and the base hooks that take a behaviour out of the phases
// its class does not override.
#include "engine/core/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/detail/World.h"

namespace engine {

// Forwards a behaviour's requests to the current World: the enabled flag to the World itself,
// coroutines to its Routines() and delayed calls to its Calls(). The behaviour keeps no list of
// either here and passes itself along as the owner when it starts, schedules, stops or cancels
// something. Every way of starting a coroutine passes CanRunRoutines first and gives an empty
// handle when refused, whereas Invoke and InvokeRepeating make no such check here.
void Behaviour::SetEnabled(bool enabled) {
    detail::World::Current().SetEnabled(*this, enabled);
}

bool Behaviour::IsActiveAndEnabled() const {
    // Both parts are needed: a behaviour can be enabled while its object is inactive in the
    // hierarchy.
    return m_enabled && GetGameObject()->IsActiveInHierarchy();
}

// Reaching one of these means the class does not override the hook: the behaviour leaves
// that phase for good, so idle behaviours cost nothing per frame from then on.
void Behaviour::FixedUpdate() {
    // An override must not call this base version, since that would report the hook as not
    // overridden. The same holds for Update and LateUpdate.
    detail::World::Current().HookNotOverridden(*this, detail::kPhaseFixedUpdate);
}
void Behaviour::Update() {
    detail::World::Current().HookNotOverridden(*this, detail::kPhaseUpdate);
}
void Behaviour::LateUpdate() {
    detail::World::Current().HookNotOverridden(*this, detail::kPhaseLateUpdate);
}

}  // namespace engine

namespace engine {

namespace {

bool CanRunRoutines(const Behaviour& behaviour, std::string_view what) {
    // A behaviour waiting to be destroyed may still be active and enabled, so that state is tested
    // separately.
    if (behaviour.IsActiveAndEnabled() && !behaviour.IsDestroyPending()) return true;
    Log::Warning("Coroutine '{}' couldn't be started because '{}' is inactive or disabled", what,
                 behaviour.GetName());
    return false;
}

}  // namespace

CoroutineHandle Behaviour::StartCoroutine(Coroutine routine) {
    return StartCoroutine(std::string(), std::move(routine));
}

CoroutineHandle Behaviour::StartCoroutine(std::string name, Coroutine routine) {
    if (!CanRunRoutines(*this, name)) return {};
    return detail::World::Current().Routines().Start(*this, std::move(name), std::move(routine));
}

CoroutineHandle Behaviour::StartCoroutine(std::string_view methodName) {
    const TypeInfo* type = TypeRegistry::Of(*this);
    // An unregistered class, an unknown name and a method registered without a routine all end in
    // the same warning and an empty handle.
    const MethodInfo* method = type ? type->FindMethod(methodName) : nullptr;
    if (method == nullptr || !method->routine) {
        Log::Warning("Coroutine '{}' couldn't be started: {} has no registered routine of that name",
                     methodName, GetTypeName());
        return {};
    }
    // Checked before the method is called, so a refused start runs none of its code.
    if (!CanRunRoutines(*this, methodName)) return {};
    Coroutine routine;
    detail::World& world = detail::World::Current();
    // Calling the method is game code, so it runs inside the world's Guard. The result comes out
    // through the captured `routine`, which keeps its default value if the method throws.
    world.Guard(*this, methodName, [&] { routine = method->routine(*this); });
    // The method's name becomes the routine's name, the same text that StopCoroutine(name) passes
    // on.
    return world.Routines().Start(*this, std::string(methodName), std::move(routine));
}

void Behaviour::StopCoroutine(CoroutineHandle routine) {
    detail::World::Current().Routines().Stop(*this, routine);
}

void Behaviour::StopCoroutine(std::string_view name) {
    detail::World::Current().Routines().Stop(*this, name);
}

void Behaviour::StopAllCoroutines() {
    detail::World::Current().Routines().StopAll(*this);
}

bool Behaviour::IsCoroutineRunning(CoroutineHandle routine) const {
    // Asks by the handle alone; unlike the stop calls, it doesn't pass this behaviour.
    return detail::World::Current().Routines().IsRunning(routine);
}

void Behaviour::Invoke(std::string_view methodName, float delaySeconds) {
    // The last argument is the repeat interval, and 0 stands for a single call. InvokeRepeating
    // with a delay of 2 and a rate of 0.5 passes 2 and 0.5 instead.
    detail::World::Current().Calls().Schedule(*this, methodName, delaySeconds, 0.0);
}

void Behaviour::InvokeRepeating(std::string_view methodName, float delaySeconds, float repeatRateSeconds) {
    detail::World::Current().Calls().Schedule(*this, methodName, delaySeconds, repeatRateSeconds);
}

void Behaviour::CancelInvoke() {
    // No name means all pending calls of this behaviour, whatever their method; IsInvoking without
    // a name asks in the same way.
    detail::World::Current().Calls().Cancel(*this, std::nullopt);
}

void Behaviour::CancelInvoke(std::string_view methodName) {
    detail::World::Current().Calls().Cancel(*this, methodName);
}

bool Behaviour::IsInvoking() const {
    return detail::World::Current().Calls().IsPending(*this, std::nullopt);
}

bool Behaviour::IsInvoking(std::string_view methodName) const {
    return detail::World::Current().Calls().IsPending(*this, methodName);
}

}  // namespace engine
