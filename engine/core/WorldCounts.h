// Read-only counts of what the running world still has going, beside
// Engine::ObjectCount: for checks that a finished piece of play (a whole run) left the
// world as it found it.
#pragma once

#include <cstddef>

namespace engine {

// Objects active in the hierarchy (what plays now; pooled, cached and hidden ones are not).
[[nodiscard]] size_t ActiveObjectCount();
// Resumable routines neither finished nor stopped.
[[nodiscard]] size_t RoutineCount();
// Delayed calls (Invoke, InvokeRepeating) still to come for live behaviours.
[[nodiscard]] size_t DelayedCallCount();

}  // namespace engine
