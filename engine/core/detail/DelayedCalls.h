// Delayed calls of registered methods by name (Invoke, InvokeRepeating), due on scaled
// time and run after Update in due order (ties in scheduling order).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class Behaviour;
}

namespace engine::detail {

class DelayedCalls {
public:
    // rateSeconds <= 0 schedules one call.
    void Schedule(Behaviour& target, std::string_view method, double delaySeconds, double rateSeconds);
    // Cancels the target's calls, all of them or those of one method.
    void Cancel(const Behaviour& target, std::optional<std::string_view> method);
    [[nodiscard]] bool IsPending(const Behaviour& target, std::optional<std::string_view> method) const;
    void Step();
    void Clear() { m_calls.clear(); }
    // Calls still to come whose behaviour is alive.
    [[nodiscard]] size_t PendingCount() const;

private:
    struct Call {
        Handle<Object> target;
        const Behaviour* raw = nullptr;
        std::string method;
        double due = 0.0;
        double rate = 0.0;
        uint64_t sequence = 0;
        bool done = false;
    };
    [[nodiscard]] bool Matches(const Call& call, const Behaviour& target,
                               std::optional<std::string_view> method) const;

    std::vector<Call> m_calls;
    std::vector<size_t> m_due;  // scratch, kept to avoid allocating every frame
    uint64_t m_sequence = 0;
};

}  // namespace engine::detail
