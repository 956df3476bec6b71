// Running due delayed calls. A call that schedules another does not see it run in the
// same step; repeating calls catch up when a frame spans several periods.
#include "engine/core/detail/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/detail/World.h"

namespace engine::detail {

namespace {
// Seconds of leeway on due times: a due time built up by adding rates can land a hair above the
// clock, and would otherwise wait one more step.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void DelayedCalls::Schedule(Behaviour& target, std::string_view method, double delaySeconds,
                            double rateSeconds) {
    const TypeInfo* type = TypeRegistry::Of(target);
    const MethodInfo* info = type ? type->FindMethod(method) : nullptr;
    if (info == nullptr || !info->call) {
        Log::Warning("Trying to Invoke method: {}.{} couldn't be called.", target.GetTypeName(), method);
        return;
    }
    m_calls.push_back({Handle<Object>(&target), &target, std::string(method),
                       Time::PreciseTime() + delaySeconds, rateSeconds, m_sequence++, false});
}

// The address picks the target, and the handle must be valid too, so a new behaviour placed at a
// dead one's address does not match the old calls. Without a method, every call of the target
// matches.
bool DelayedCalls::Matches(const Call& call, const Behaviour& target,
                           std::optional<std::string_view> method) const {
    return !call.done && call.raw == &target && call.target.IsValid() && (!method || call.method == *method);
}

// Marks calls done instead of erasing them, because a running call may cancel others while Step
// holds indices into m_calls.
void DelayedCalls::Cancel(const Behaviour& target, std::optional<std::string_view> method) {
    for (Call& call : m_calls) {
        if (Matches(call, target, method)) call.done = true;
    }
}

bool DelayedCalls::IsPending(const Behaviour& target, std::optional<std::string_view> method) const {
    return std::any_of(m_calls.begin(), m_calls.end(),
                       [&](const Call& call) { return Matches(call, target, method); });
}

size_t DelayedCalls::PendingCount() const {
    return static_cast<size_t>(std::count_if(m_calls.begin(), m_calls.end(), [](const Call& call) {
        return !call.done && call.target.IsValid();
    }));
}

void DelayedCalls::Step() {
    if (m_calls.empty()) return;
    const double now = Time::PreciseTime();
    m_due.clear();
    for (size_t i = 0; i < m_calls.size(); ++i) {
        if (!m_calls[i].done && m_calls[i].due <= now + kTimeSlack) m_due.push_back(i);
    }
    std::sort(m_due.begin(), m_due.end(), [&](size_t a, size_t b) {
        const Call& x = m_calls[a];
        const Call& y = m_calls[b];
        return x.due != y.due ? x.due < y.due : x.sequence < y.sequence;
    });
    // Indices stay valid while calls append more; references would not.
    for (const size_t index : m_due) {
        // With rate 0.5, due 1.0 and now 2.1 the method runs for 1.0, 1.5 and 2.0 and leaves due
        // at 2.5. Done and target are read anew each turn, since the method may cancel the call or
        // destroy its target.
        while (!m_calls[index].done && m_calls[index].due <= now + kTimeSlack) {
            auto* target = static_cast<Behaviour*>(m_calls[index].target.Get());
            if (target == nullptr) {
                m_calls[index].done = true;
                break;
            }
            // Settled before the method runs: a one-shot call is no longer pending inside its own
            // method, and adding the rate to due rather than to now keeps the rhythm when frames
            // are late.
            if (m_calls[index].rate > 0.0) {
                m_calls[index].due += m_calls[index].rate;
            } else {
                m_calls[index].done = true;
            }
            // A copy, because a method that schedules another call may make m_calls grow and move
            // its strings.
            const std::string method = m_calls[index].method;
            const TypeInfo* type = TypeRegistry::Of(*target);
            const MethodInfo* info = type ? type->FindMethod(method) : nullptr;
            if (info == nullptr || !info->call) break;
            World::Current().Guard(*target, method, [&] { info->call(*target); });
        }
    }
    // Erasing waits until here, since it shifts the indices held in m_due.
    std::erase_if(m_calls, [](const Call& call) { return call.done || !call.target.IsValid(); });
}

}  // namespace engine::detail
