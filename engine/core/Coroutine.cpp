// Coroutine frames, nesting and the waits: each wait records itself on the routine's
// state and the scheduler decides when to resume.
#include "engine/core/Coroutine.h"

#include "engine/core/Time.h"
#include "engine/core/detail/RoutineScheduler.h"

namespace engine {

// Runs when a routine's body has ended. A nested routine passes control straight to its waiting
// parent; an outermost one marks the state finished, and the no-op handle returns control to
// whoever resumed it.
std::coroutine_handle<> Coroutine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    detail::RoutineState* state = promise.state;
    if (promise.continuation) {
        // A failed nested routine takes its parents down with it.
        if (state != nullptr && state->error) return std::noop_coroutine();
        if (state != nullptr) state->current = promise.continuation;
        return promise.continuation;
    }
    if (state != nullptr) state->finished = true;
    return std::noop_coroutine();
}

void Coroutine::promise_type::unhandled_exception() {
    // Without a state there is nowhere to keep the error, so it goes on to whoever resumed the
    // routine. Otherwise it is stored, and FinalAwaiter finds it there.
    if (state == nullptr) throw;
    state->error = std::current_exception();
}

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
    if (this != &other) {
        // The old frame is freed before the new one is taken, hence the self-assignment test
        // above.
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Coroutine::~Coroutine() {
    if (m_handle) m_handle.destroy();
}

// The child shares its parent's state and becomes `current`, so a wait inside it suspends the
// whole chain. It starts at once, without waiting for a frame.
std::coroutine_handle<> Coroutine::await_suspend(Handle parent) {
    promise_type& child = m_handle.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    if (child.state != nullptr) child.state->current = m_handle;
    return m_handle;
}

void NextFrame::await_suspend(Coroutine::Handle routine) const {
    routine.promise().state->Suspend(routine, detail::WaitKind::Frame);
}

void WaitForSeconds::await_suspend(Coroutine::Handle routine) const {
    detail::RoutineState* state = routine.promise().state;
    // An absolute time: waiting 0.5 s at 10.0 gives 10.5.
    state->due = Time::PreciseTime() + static_cast<double>(seconds);
    state->Suspend(routine, detail::WaitKind::ScaledTime);
}

void WaitForSecondsRealtime::await_suspend(Coroutine::Handle routine) const {
    detail::RoutineState* state = routine.promise().state;
    state->due = Time::PreciseRealtime() + static_cast<double>(seconds);
    state->Suspend(routine, detail::WaitKind::Realtime);
}

void WaitForEndOfFrame::await_suspend(Coroutine::Handle routine) const {
    routine.promise().state->Suspend(routine, detail::WaitKind::EndOfFrame);
}

void WaitUntil::await_suspend(Coroutine::Handle routine) {
    detail::RoutineState* state = routine.promise().state;
    // The condition moves into the state, so this awaiter serves one wait only.
    state->predicate = std::move(predicate);
    state->Suspend(routine, detail::WaitKind::Until);
}

// Stores its condition exactly as WaitUntil does; only the WaitKind tells them apart.
void WaitWhile::await_suspend(Coroutine::Handle routine) {
    detail::RoutineState* state = routine.promise().state;
    state->predicate = std::move(predicate);
    state->Suspend(routine, detail::WaitKind::While);
}

}  // namespace engine
