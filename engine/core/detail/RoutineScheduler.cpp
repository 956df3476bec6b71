// Resuming routines at their due frame and tearing their frames down safely.
#include "engine/core/detail/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/detail/World.h"

namespace engine::detail {

namespace {
// Absorbs rounding when summed frame times meet a due time: a wait due at 1.0 is already over at
// 0.9999995 instead of costing one more frame.
constexpr double kTimeSlack = 1e-6;
}  // namespace

// Records where and why a routine stopped. IsReady reads these fields in later steps to decide
// whether `current` may be resumed.
void RoutineState::Suspend(std::coroutine_handle<> at, WaitKind kind) {
    current = at;
    wait = kind;
    frame = Time::FrameCount();
    suspendedAtEndOfFrame = World::Current().CurrentPhase() == FramePhase::EndOfFrame;
    if (kind != WaitKind::Until && kind != WaitKind::While) predicate = nullptr;
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

CoroutineHandle RoutineScheduler::Start(Behaviour& owner, std::string name, Coroutine routine) {
    Coroutine::Handle frame = routine.Release();
    if (!frame) return {};
    std::unique_ptr<RoutineState> owned;
    if (!m_spare.empty()) {
        owned = std::move(m_spare.back());
        // The pooled state still carries its last routine's name, flags and id, so it is
        // overwritten with a fresh one before use.
        m_spare.pop_back();
        *owned = RoutineState{};
    } else {
        owned = std::make_unique<RoutineState>();
    }
    RoutineState& state = *owned;
    state.id = m_nextId++;
    state.owner = &owner;
    state.ownerHandle = Handle<Object>(&owner);
    state.name = std::move(name);
    state.root = frame;
    state.current = frame;
    frame.promise().state = &state;
    // Registered and counted before the first Resume, because the body runs up to its first wait
    // inside Start: it can already stop itself there, and if it ends at once, the decrement in
    // Kill has its matching increment.
    m_routines.push_back(std::move(owned));
    ++owner.m_routineCount;
    Resume(state);
    return CoroutineHandle{state.id};
}

void RoutineScheduler::Resume(RoutineState& state) {
    // While this is set, the Stop functions only mark the routine finished. Destroying a coroutine
    // frame that is still executing would be undefined behaviour, so the kill happens below, once
    // control is back.
    state.running = true;
    // Cleared first, so that any other value after resume() proves the routine called Suspend
    // during this run.
    state.wait = WaitKind::None;
    state.current.resume();
    state.running = false;
    if (state.error) {
        try {
            std::rethrow_exception(state.error);
        } catch (...) {
            World::ReportException(state.ownerHandle,
                                   "routine " + (state.name.empty() ? "(unnamed)" : state.name));
        }
        Kill(state);
    } else if (state.finished || state.wait == WaitKind::None) {
        // Finished, stopped from inside itself, or suspended on something that is not an
        // engine wait and would never be resumed.
        Kill(state);
    }
}

// Ends a routine once. The dead mark is set and the root taken out before destroy(), because that
// runs the destructors of the routine's locals, which may call back into the scheduler. The state
// stays in m_routines until Compact, so loops over the list keep their positions.
void RoutineScheduler::Kill(RoutineState& state) {
    if (state.dead) return;
    state.dead = true;
    ++m_dead;
    if (state.ownerHandle.IsValid()) --state.owner->m_routineCount;
    std::coroutine_handle<> root = std::exchange(state.root, {});
    state.predicate = nullptr;
    if (root) root.destroy();
}

void RoutineScheduler::Stop(Behaviour& owner, CoroutineHandle handle) {
    for (auto& state : m_routines) {
        if (state->id == handle.id && state->owner == &owner && !state->dead) {
            if (state->running) {
                state->finished = true;
            } else {
                Kill(*state);
            }
        }
    }
}

void RoutineScheduler::Stop(Behaviour& owner, std::string_view name) {
    if (owner.m_routineCount == 0) return;
    // Walks by index, since killing a frame runs destructors that may start routines and make the
    // vector reallocate.
    for (size_t i = 0; i < m_routines.size(); ++i) {
        RoutineState& state = *m_routines[i];
        if (state.owner != &owner || state.dead || state.name != name) continue;
        if (state.running) {
            state.finished = true;
        } else {
            Kill(state);
        }
    }
}

void RoutineScheduler::StopAll(Behaviour& owner) {
    if (owner.m_routineCount == 0) return;
    for (size_t i = 0; i < m_routines.size(); ++i) {
        RoutineState& state = *m_routines[i];
        if (state.owner != &owner || state.dead) continue;
        if (state.running) {
            state.finished = true;
        } else {
            Kill(state);
        }
    }
}

bool RoutineScheduler::IsRunning(CoroutineHandle handle) const {
    return std::any_of(m_routines.begin(), m_routines.end(), [&](const auto& state) {
        return state->id == handle.id && !state->dead && !state->finished;
    });
}

size_t RoutineScheduler::LiveCount() const {
    return static_cast<size_t>(std::count_if(m_routines.begin(), m_routines.end(), [](const auto& state) {
        return !state->dead && !state->finished;
    }));
}

bool RoutineScheduler::IsReady(RoutineState& state, bool endOfFrame) {
    const bool later = Time::FrameCount() > state.frame;
    switch (state.wait) {
        case WaitKind::None:
            return false;
        case WaitKind::Frame:
            return !endOfFrame && later;
        case WaitKind::ScaledTime:
            return !endOfFrame && later && Time::PreciseTime() + kTimeSlack >= state.due;
        case WaitKind::Realtime:
            return !endOfFrame && later && Time::PreciseRealtime() + kTimeSlack >= state.due;
        // A wait begun during Update of frame 10 ends in the end-of-frame step of frame 10. One
        // begun in that step itself has the flag set and must wait for frame 11, or it would be
        // eligible again in the same frame.
        case WaitKind::EndOfFrame:
            return endOfFrame && (later || !state.suspendedAtEndOfFrame);
        case WaitKind::Until:
        case WaitKind::While: {
            if (endOfFrame || !later) return false;
            try {
                const bool value = state.predicate();
                return state.wait == WaitKind::Until ? value : !value;
            } catch (...) {
                World::ReportException(state.ownerHandle, state.wait == WaitKind::Until
                                                              ? "WaitUntil predicate"
                                                              : "WaitWhile predicate");
                Kill(state);
                return false;
            }
        }
    }
    return false;
}

void RoutineScheduler::Step(bool endOfFrame) {
    ++m_stepping;
    // Routines started during this step already ran to their first wait.
    const size_t count = m_routines.size();
    for (size_t i = 0; i < count; ++i) {
        // The reference survives growth of m_routines during a resume: the vector moves its
        // unique_ptrs, not the states they own.
        RoutineState& state = *m_routines[i];
        if (state.dead || state.running) continue;
        // IsReady may run a predicate, and the routine can be dead afterwards, for example because
        // the predicate threw.
        if (IsReady(state, endOfFrame) && !state.dead) Resume(state);
    }
    --m_stepping;
    // Only the outermost step compacts, since moving entries would shift the indices an outer step
    // is still using.
    if (m_stepping == 0) Compact();
}

void RoutineScheduler::Compact() {
    if (m_dead == 0) return;
    // In place and in order; the dead ones' states are kept for reuse (at most as many as
    // were ever running at once, since each came from a start).
    size_t kept = 0;
    // With A dead, B live, C dead and D live, B moves to 0 and D to 1, and the list shrinks to 2
    // with its start order unchanged.
    for (size_t i = 0; i < m_routines.size(); ++i) {
        if (m_routines[i]->dead) {
            m_routines[i]->predicate = nullptr;
            m_routines[i]->error = nullptr;
            m_spare.push_back(std::move(m_routines[i]));
        } else {
            if (kept != i) m_routines[kept] = std::move(m_routines[i]);
            ++kept;
        }
    }
    m_routines.resize(kept);
    m_dead = 0;
}

void RoutineScheduler::Clear() {
    for (auto& state : m_routines) {
        state->ownerHandle.Reset();  // owners may already be gone
        Kill(*state);
    }
    m_routines.clear();
    m_dead = 0;
}

}  // namespace engine::detail
